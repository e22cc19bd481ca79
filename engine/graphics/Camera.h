#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Layers.h"
#include "engine/graphics/Ray.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;

/// Draws the layers of its mask. It looks along its object's +z with +y up, so a smaller z is nearer. Screen points
/// are pixels from the lower left corner.
class Camera : public Component {
public:
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> All();
    /// The first enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    /// The size of the target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 View() const;
    Mat4 Projection() const;
    /// Half the height of the view in world units, at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;
    bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }

    /// The z of a screen point is its distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenToRay(Vec2 screen) const;

    bool orthographic = true;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// The height of a perspective view, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Cameras draw in rising depth.
    float depth = 0;
    LayerMask cullingMask = AllLayers;
    /// Whether it fills its target with `background` first, or draws over what is there.
    bool clears = false;
    Color background{0, 0, 0, 1};
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED;

    LayerList SeenLayers() const { return {cullingMask}; }
    void SetSeenLayers(LayerList layers) { cullingMask = layers.mask; }
};

} // namespace engine
