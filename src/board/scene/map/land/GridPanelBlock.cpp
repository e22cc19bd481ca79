/*
 * Draws one block's picture into the shared batch and keeps the piece so that Remove() can take it
 * out again.
 */
#include "board/scene/map/land/GridPanelBlock.h"

#include "foundation/batch/BatchMeshRendererDrawer.h"

namespace {

/// By ObjType.
constexpr const char* Pictures[] = {"DCP50000005", "DCP50000001", "DCP50000002"};
/// The same as a decoration's, with which blocks share their batch.
constexpr float SetBack = 0.5f;

} // namespace

void GridPanelBlock::Initialize(ObjType kind, int x, int y, bool hFlip, Ref<MapDrawer> batchDrawer) {
    m_BatchDrawer = std::move(batchDrawer);
    m_Pos = {x, y};
    const MapStamp stamp{.picture = Pictures[static_cast<int>(kind)], .isMirrored = hFlip, .setBack = SetBack};
    m_BatchObject = stamp.Draw(*m_BatchDrawer, m_Pos);
}

void GridPanelBlock::Remove() {
    // The exchange forgets the piece, so a second call does not pass it again; before Initialize()
    // there is no drawer to call.
    if (m_BatchDrawer) m_BatchDrawer->RemoveBatch(std::exchange(m_BatchObject, nullptr), true);
}
