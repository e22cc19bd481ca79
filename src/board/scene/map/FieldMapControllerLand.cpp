// The land beside the roads: its layout grid, and what a tap on it finds.

#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/land/GridPanelAd.h"
#include "data/master/MasterDataManager.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"

// Null for a position whose key is negative. A tap can fall on such a place, so the lookups from
// the screen check for it. The pointer leads into m_DecoMapping and holds until that vector is
// resized.
const FieldMapController::DecoMappingInfo* FieldMapController::GetDecoMapping(int x, int y) const {
    const int key = GetDictonaryKey(x, y);
    return key < 0 ? nullptr : &m_DecoMapping[key];
}

FieldMapController::DecoMappingInfo* FieldMapController::GetDecoMapping(int x, int y) {
    return const_cast<DecoMappingInfo*>(std::as_const(*this).GetDecoMapping(x, y));
}

// A cell whose region is not shown as open gets no new tile. Building again replaces the GridPanel
// and with it the batch object it kept, which is why DecoGridRedraw clears the batch first.
void FieldMapController::BuildLayoutTile(const MasterData::MasterMapGridData& cell) {
    if (!IsRegionShownOpen(cell.Region)) return;
    auto& tile = GetDecoMapping(cell.pos.x, cell.pos.y)->grid;
    tile = std::make_unique<GridPanel>(cell);
    tile->UpdateLayout(*m_GridDrawer);
}

void FieldMapController::DecoGridRedraw() {
    m_GridDrawer->ClearBatch();
    for (const MasterData::MasterMapGridData& cell : m_Entry.FieldDatas) {
        BuildLayoutTile(cell);
    }
    m_GridDrawer->CalculateBatch();
    m_GridDrawer->GetObject().SetActive(false);
}

// Positions off the map and negative states both come back as 0.
int FieldMapController::GetDeco(float x, float y) const {
    const App::Vector2i cell = GetGridPositionFromScreen(x, y);
    const DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
    return land ? std::max(land->state, 0) : 0;
}

// A blocked cell keeps its state while its region is closed, so the region is checked here too.
// The result -1 means there is no block to act on.
int FieldMapController::GetBlock(float x, float y) const {
    if (m_IsFriendMap || m_SendingRequest) return -1;
    const App::Vector2i cell = GetGridPositionFromScreen(x, y);
    const DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
    const bool isBlock = land && land->state == DecoMappingState_Blocked;
    return isBlock && IsRegionShownOpen(GetRegion(cell.x, cell.y)) ? App::ToMapId(cell) : -1;
}

int FieldMapController::GetAd(float x, float y) const {
    if (m_IsFriendMap) return -1;
    // The screen stands on a post, and so covers the cell behind its own.
    const App::Vector2i tapped = GetGridPositionFromScreen(x, y);
    // A tap on (4, 7) looks up (5, 6), and the id returned belongs to that cell, not to the tapped
    // one.
    const App::Vector2i cell{tapped.x + 1, tapped.y - 1};
    const DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
    return land && land->state == DecoMappingState_Ad ? App::ToMapId(cell) : -1;
}

// Reads the parameter from the layout tile, so a cell that has no tile, as in a region still
// closed when tiles were built, gives null.
const MasterData::MasterFieldDevelopmentData* FieldMapController::GetBlockInfo(int mapId) const {
    const App::Vector2i cell = App::FromMapId(mapId);
    const DecoMappingInfo* land = GetDecoMapping(cell.x, cell.y);
    if (!land || !land->grid) return nullptr;
    return MasterDataManager::Instance()->GetFieldDevelopmentData(land->grid->Data()->eventParamId);
}

void FieldMapController::ChangeAd(int mapId, bool enable) {
    if (m_IsFriendMap) return;
    for (const Ref<GridPanelAd>& spot : m_AdPannels) {
        if (spot->mapID() == mapId) spot->Change(enable);
    }
}
