#pragma once

#include "foundation/batch/BatchDrawerBase.h"

namespace BatchManager {

/// A drawer that draws its meshes itself in every frame, on a layer of its choice.
class BatchDrawer : public BatchDrawerBase {
public:
    void DrawBatch(int layer) const;
    void LateUpdate() override;

private:
    DESCRIBED;

    std::string m_LayerName = "Default";
};

} // namespace BatchManager
