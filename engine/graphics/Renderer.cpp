/*
 * Draws a frame: each camera in turn, then the overlays on top of the screen. GatherDrawables
 * splits the enabled drawables into world and overlay lists. Each pass begins m_List with its own
 * projection and collects entries; DrawEntries then sorts them, lets them fill m_List, sends that
 * to the device and empties m_Entries for the next pass. Camera hooks run after their camera, even
 * without a device.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraHook.h"
#include "engine/graphics/DecodingPool.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Enabled.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {

/// How far from z = 0 an overlay may reach, in pixels.
constexpr float OverlayDepth = 10000;
/// A picture decoded ahead for a drawing that has not come by then is let go.
constexpr std::chrono::seconds PictureWaitLimit{2};

std::vector<CameraHook*> WaitingHooks(const Camera& camera) {
    std::vector<CameraHook*> hooks;
    camera.GetObject().Send<CameraHook>([&](CameraHook& hook) {
        if (hook.WantsImage()) hooks.push_back(&hook);
    });
    return hooks;
}

bool ClearsScreen(const Camera* camera) {
    return camera->clears && !camera->targetTexture;
}

} // namespace

Renderer& Renderer::Current() {
    return Local<Renderer>();
}

void Renderer::Draw(RenderTexture& screen) {
    Gpu* gpu = Gpu::Current();
    const auto cameras = Camera::All();
    if (gpu) {
        // Reset once a frame, since DrawEntries adds up the counts of all passes.
        m_Statistics = {};
        const World::Times& clock = World::Current().FrameClock();
        gpu->FreeUnusedTextures(clock.sceneLoadedAt, clock.unscaledNow);
        DecodingPool::Shared().ForgetWaitingLongerThan(PictureWaitLimit);
        GatherDrawables();
        // Unless the first camera clears the screen itself, it is cleared here to opaque black, so
        // that the last frame does not show through.
        if (cameras.empty() || !ClearsScreen(cameras.front())) gpu->Clear(screen, {0, 0, 0, 1});
    }

    for (const Camera* camera : cameras) {
        // Held here, because a hook may take it away from the camera.
        const auto targetTexture = camera->targetTexture;
        RenderTexture& target = targetTexture ? *targetTexture : screen;
        if (gpu) DrawCamera(*gpu, *camera, target);
        for (CameraHook* hook : WaitingHooks(*camera))
            RunGuarded("a camera hook", [&] { hook->OnCameraDrawn(target); });
    }
    if (gpu) DrawOverlays(*gpu, screen);
}

bool Renderer::IsImageWanted() const {
    return std::ranges::any_of(Enabled<Camera>::All(),
                               [](const Camera* camera) { return !WaitingHooks(*camera).empty(); });
}

void Renderer::GatherDrawables() {
    m_Groups.clear();
    m_WorldDrawables.clear();
    m_Overlays.clear();
    for (Drawable* drawable : Enabled<Drawable>::All()) {
        if (drawable->IsGroup()) m_Groups.insert(&drawable->GetObject());
        (drawable->IsOverlay() ? m_Overlays : m_WorldDrawables).push_back(drawable);
    }
    // Remembers which state of the enabled drawables the lists match, so that a later pass can
    // tell when they are out of date.
    m_GatheredAtChange = Enabled<Drawable>::Changes();
}

// The walk starts at the drawable's own object, so an ordinary drawable beside a group on the same
// object is left to that group too. A group is never left to another one, even when nested.
bool Renderer::IsDrawnByGroup(const Drawable& drawable) const {
    if (drawable.IsGroup()) return false;
    for (const Object* object = &drawable.GetObject(); object; object = object->ParentPointer()) {
        if (m_Groups.contains(object)) return true;
    }
    return false;
}

void Renderer::DrawCamera(Gpu& gpu, const Camera& camera, const RenderTexture& target) {
    // A hook of the previous camera may have enabled or disabled drawables, and the gathered
    // pointers would then be out of date.
    if (Enabled<Drawable>::Changes() != m_GatheredAtChange) GatherDrawables();
    if (camera.clears) gpu.Clear(target, camera.background);
    const Mat4 view = camera.View();
    m_List.Begin(camera.Projection() * view, target.Size());

    // The third row of the view matrix, multiplied by a world position, gives the depth in view
    // space without transforming the other coordinates.
    const Vec4 ahead = glm::row(view, 2);
    for (Drawable* drawable : m_WorldDrawables) {
        // IsInView is handed m_List, so Begin must already have set this camera's matrix.
        if (!drawable->IsSeenBy(camera) || !drawable->IsInView(m_List)) continue;
        Enter(*drawable, glm::dot(ahead, drawable->GetObject().LocalToWorld()[3]));
    }
    for (const QueuedMesh& queued : m_Queue) {
        if (!camera.Sees(queued.layer)) continue;
        // Rank and order 0 put queued meshes among the drawables of the default layer, sorted with
        // them by distance.
        m_Entries.push_back({0, 0, glm::dot(ahead, queued.toWorld[3]), nullptr, &queued});
    }
    DrawEntries(gpu, target);
}

void Renderer::DrawOverlays(Gpu& gpu, const RenderTexture& screen) {
    if (Enabled<Drawable>::Changes() != m_GatheredAtChange) GatherDrawables();
    const Vec2 size = screen.Size();
    // One unit is one pixel, with the origin in the lower left corner.
    m_List.Begin(glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OverlayDepth, OverlayDepth), size);
    // All have distance 0, so overlays of equal rank and order keep the order in which they were
    // gathered.
    for (Drawable* drawable : m_Overlays)
        Enter(*drawable, 0);
    DrawEntries(gpu, screen);
}

void Renderer::Enter(Drawable& drawable, float distance) {
    if (IsDrawnByGroup(drawable)) return;
    m_Entries.push_back({SortingRank(drawable.sortingLayer), drawable.sortingOrder, distance, &drawable});
}

void Renderer::DrawEntries(Gpu& gpu, const RenderTexture& target) {
    // Rank decides first, then order, and only then distance, farthest first so that nearer things
    // paint over it. Something of rank 1 at distance 50 is thus drawn after something of rank 0 at
    // distance 5. The sort is stable, so full ties keep their order of entry.
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const Entry& first, const Entry& second) {
        if (first.layerRank != second.layerRank) return first.layerRank < second.layerRank;
        if (first.order != second.order) return first.order < second.order;
        return first.distance > second.distance;
    });
    for (const Entry& entry : m_Entries) {
        // Reset for each entry, so that an opacity set by one drawable does not carry over to the
        // next.
        m_List.opacity = 1;
        if (entry.drawable) {
            RunGuarded("drawing", [&] { entry.drawable->Draw(m_List); });
        } else {
            m_List.Add(*entry.queued->mesh, entry.queued->toWorld, {.material = entry.queued->material.get()});
        }
    }
    gpu.Draw(m_List, target);

    m_Statistics.drawables += static_cast<int>(m_Entries.size());
    m_Statistics.batches += static_cast<int>(m_List.Batches().size());
    m_Statistics.triangles += static_cast<int>(m_List.Triangles().triangles.size() / 3);
    m_Entries.clear();
}

} // namespace engine
