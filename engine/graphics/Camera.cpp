/*
 * Gives the view and projection matrices of a camera and converts between world and screen
 * positions. Enabled cameras are kept in a list, from which All sorts a copy by depth and Main
 * picks by tag. A screen position is in pixels, with the distance along the viewing direction as
 * its z. WorldToScreen and ScreenToWorldPoint both scale by HalfHeightAt, so a change to one has
 * to be mirrored in the other.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Enabled.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

DESCRIBE(engine::Camera, engine::Component) {
    OPTIONAL_FIELD(orthographic);
    OPTIONAL_FIELD(orthographicSize);
    OPTIONAL_FIELD(fieldOfView);
    OPTIONAL_FIELD(nearPlane);
    OPTIONAL_FIELD(farPlane);
    OPTIONAL_FIELD(depth);
    PROPERTY("layers", SeenLayers, SetSeenLayers);
    OPTIONAL_FIELD(clears);
    OPTIONAL_FIELD(background);
}

namespace engine {

std::vector<Camera*> Camera::All() {
    const auto& enabled = Enabled<Camera>::All();
    std::vector<Camera*> cameras(enabled.begin(), enabled.end());
    // Cameras of equal depth keep the order of the list.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : Enabled<Camera>::All()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Service<Screen>().Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::View() const {
    // The object's scale is left out: it would distort the view.
    const Object& object = GetObject();
    // The conjugate of a unit quaternion is its inverse. The translation applies first: the
    // camera's position is taken off, then its rotation undone.
    return glm::translate(glm::mat4_cast(glm::conjugate(object.WorldRotation())), -object.WorldPosition());
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
    // The size is half the visible height: 5 at 1920 by 1080 gives a half width of about 8.89.
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

float Camera::HalfHeightAt(float distance) const {
    // A field of view of 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
    return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = View() * Vec4(world, 1);
    const Vec2 centre = PixelSize() / 2.0f;
    const float halfHeight = HalfHeightAt(seen.z);
    // In perspective, a point level with the camera has no height to divide by.
    if (halfHeight == 0) return {centre, seen.z};
    // Both axes use the vertical scale, so pixels stay square: orthographic size 5 on 1080 rows
    // makes 540 / 5 = 108 pixels per unit.
    return {centre + Vec2(seen) * centre.y / halfHeight, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 centre = PixelSize() / 2.0f;
    const Vec3 seen((Vec2(screen) - centre) / centre.y * HalfHeightAt(screen.z), screen.z);
    return GetObject().WorldPosition() + GetObject().WorldRotation() * seen;
}

Ray Camera::ScreenToRay(Vec2 screen) const {
    // The ray starts on the near plane, so hit distances count from there and not from the camera.
    const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, farPlane}) - origin)};
}

void Camera::OnEnabled() {
    Enabled<Camera>::Add(*this);
}

void Camera::OnDisabled() {
    Enabled<Camera>::Remove(*this);
}

} // namespace engine
