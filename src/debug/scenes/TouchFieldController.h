#pragma once

#include "foundation/batch/BatchObject.h"

namespace engine {
class Camera;
class SpriteCollection;
class SpriteRenderer;
} // namespace engine
namespace BatchManager {
class BatchDrawerBase;
} // namespace BatchManager
class DebugGui;

/// The harness of the sprite batcher, scene "Batch": a random sprite follows the pointer and is batched where the
/// player presses; "Batch" lays out lines of 70 sprites at once, and "Remove" takes a random one out again.
class TouchFieldController : public Component {
public:
    static constexpr int SpritesPerLine = 70;
    static constexpr float LeftMargin = 60;
    static constexpr int FrameRate = 30;

    void SetControllObject();
    void AddBatch(Object& sprite, bool refresh);
    void Batch(int lineCount);
    size_t BatchedCount() const { return m_BatchObjectList.size(); }

protected:
    void OnCreated() override { SetControllObject(); }
    void Update() override;

private:
    DESCRIBED;

    void DrawOverlay();
    /// Where a ray from the camera through the pointer meets the ground, the plane z = 0; the origin without a hit.
    Vec3 PointerOnGround() const;

    Ref<Camera> m_Camera;
    Ref<BatchManager::BatchDrawerBase> m_BatchDrawer;
    std::vector<AssetPtr<SpriteCollection>> m_SpriteCollections;
    Ref<SpriteRenderer> m_ControllObject;
    Ref<DebugGui> m_Gui;
    std::string m_lineCount = "100";
    int count = 0;
    std::vector<BatchManager::BatchObjectPtr> m_BatchObjectList;
};
