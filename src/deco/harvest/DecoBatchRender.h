#pragma once

#include "foundation/batch/BatchMeshRendererDrawer.h"

class DecoInfo;

/// Draws the fully grown harvest balloons of the field, with their icons, as one mesh, and hit-tests touches on them
/// by rectangle, since a batched balloon's own object and collider are switched off.
class DecoBatchRender : public BatchManager::BatchMeshRendererDrawer {
public:
    enum class State { NONE = -1, ADD = 0, USED = 1, SUB = 2 };

    /// One balloon of the batch.
    struct ControlParameter {
        Ref<DecoInfo> AccessInfo;
        Vec3 CenterPoint{0}; ///< Field-local middle of the hit rectangle.
        Vec2 RectSize{0};    ///< Half its extents.
        std::shared_ptr<BatchManager::BatchObject> BalloonObject;
        std::shared_ptr<BatchManager::BatchObject> IconObject;
        State Status = State::NONE;
        bool IsDelete = false;

        bool IsState(State check) const { return Status == check; }
        bool IsEqualInfo(const DecoInfo* info) const { return info && AccessInfo.Get() == info; }
    };

    void AddBatchObject(DecoInfo* info);
    void SubBatchObject(DecoInfo* info);
    void RemoveBatchObject(DecoInfo* info);
    /// Harvests the batched balloon nearest to the screen point. True when one was hit.
    bool CheckHitBatchObject(Vec3 screenPos);
    /// Hands every batched balloon back to its object, after the decorations were emptied.
    void AllResetBatchObject();

    const std::vector<ControlParameter>& RequestList() const { return m_RequestList; }

protected:
    void Update() override;

private:
    DESCRIBED;

    ControlParameter* Find(const DecoInfo* info);
    void RemoveRequestList(const ControlParameter& param);
    bool IsShown() const;

    std::vector<ControlParameter> m_RequestList;
};
