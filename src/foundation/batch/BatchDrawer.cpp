/*
 * Looks up the layer by name in every LateUpdate and draws the merged meshes on it; while no layer
 * has that name, nothing is drawn.
 */
#include "foundation/batch/BatchDrawer.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Layers.h"

DESCRIBE(BatchManager::BatchDrawer, BatchManager::BatchDrawerBase) {
    FIELD(m_LayerName);
}

namespace BatchManager {

void BatchDrawer::DrawBatch(int layer) const {
    for (const auto& mesh : m_BatchMeshs) {
        mesh->DrawBatch(layer);
    }
}

void BatchDrawer::LateUpdate() {
    if (const auto layer = LayerByName(m_LayerName)) DrawBatch(*layer);
}

} // namespace BatchManager
