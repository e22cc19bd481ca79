#pragma once

#include "engine/graphics/DrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace engine {

class Camera;
class Drawable;
class Gpu;
class Object;
class RenderTexture;

/// Draws the running world: each camera in turn with its hooks, and then the overlays.
class Renderer {
public:
    /// A mesh that is drawn in one frame only.
    struct QueuedMesh {
        std::shared_ptr<const Mesh> mesh;
        Mat4 toWorld;
        std::shared_ptr<Material> material;
        int layer;
    };

    /// What the last drawing took.
    struct Statistics {
        int drawables = 0;
        int batches = 0;
        int triangles = 0;
    };

    static Renderer& Current();

    /// Forgets the meshes queued in the frame before.
    void BeginFrame() { m_Queue.clear(); }
    void Queue(QueuedMesh mesh) { m_Queue.push_back(std::move(mesh)); }

    /// Without a graphics device it only calls the cameras' hooks.
    void Draw(RenderTexture& screen);
    /// Whether a camera hook is waiting for this frame to be drawn.
    bool IsImageWanted() const;
    const Statistics& LastDrawing() const { return m_Statistics; }

private:
    /// A drawable or a queued mesh, with what it is sorted by.
    struct Entry {
        int layerRank;
        int order;
        float distance;
        Drawable* drawable;
        const QueuedMesh* queued;
    };

    /// Sorts the enabled drawables into overlays and the rest, and finds the groups. Cameras share what it finds,
    /// and a camera's hook that enables or disables a drawable has it done again.
    void GatherDrawables();
    bool IsDrawnByGroup(const Drawable& drawable) const;
    void DrawCamera(Gpu& gpu, const Camera& camera, const RenderTexture& target);
    void DrawOverlays(Gpu& gpu, const RenderTexture& screen);
    void Enter(Drawable& drawable, float distance);
    void DrawEntries(Gpu& gpu, const RenderTexture& target);

    std::vector<QueuedMesh> m_Queue;
    std::unordered_set<const Object*> m_Groups;
    std::vector<Drawable*> m_WorldDrawables;
    std::vector<Drawable*> m_Overlays;
    /// What Enabled<Drawable>::Changes said at the last gathering.
    std::uint64_t m_GatheredAtChange = 0;
    std::vector<Entry> m_Entries;
    DrawList m_List;
    Statistics m_Statistics;
};

} // namespace engine
