// The build of the map, which is spread over frames.

#include "app/adverts/AdControlUtility.h"
#include "board/items/BoardItemManager.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/scene/map/MapSoundness.h"
#include "board/scene/map/land/GridPanelAd.h"
#include "board/scene/map/land/GridPanelBlock.h"
#include "data/user/UserBoardData.h"
#include "engine/core/Log.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"

using namespace MasterData;

namespace {

// Index 0 passes the frame check as well, so the first batch is a single cell: 250 cells are built
// as 1, 100, 100 and 49.
constexpr int LandCellsPerFrame = 100;
constexpr int PanelsPerFrame = 50;

} // namespace

// A rejected map leaves m_Entry untouched and starts no routine, so m_IsInitialize is not set from
// here. An empty target_user_id stands for the player's own map.
void FieldMapController::Initialize(MasterMapGridDataEntry entry, std::string target_user_id) {
    if (const auto fault = FindMapFault(entry)) {
        Log(LogLevel::Error, "The map is rejected: " + *fault);
        m_IsRejected = true;
        return;
    }
    m_Entry = std::move(entry);
    m_TargetUserId = std::move(target_user_id);
    m_IsFriendMap = !m_TargetUserId.empty();
    // The mapping is a flat array indexed by GetDictonaryKey, so it needs its full size before
    // Build writes land into it.
    m_DecoMapping.resize(m_Entry.Width * m_Entry.Height);
    StartRoutine(Build());
}

// Built records over land plus route records: 300 of 400 gives 0.75. The ratio reaches 1 with the
// last road, while symbols and item effects are still to come, so m_IsInitialize is what marks the
// end. Without records it stays 0 until then, which avoids a division by zero.
float FieldMapController::BuildProgress() const {
    if (m_IsInitialize) return 1;
    const size_t records = m_Entry.FieldDatas.size() + m_Entry.RouteDatas.size();
    return records == 0 ? 0 : static_cast<float>(m_BuiltRecords) / static_cast<float>(records);
}

Routine FieldMapController::Build() {
    SetUpDecoCursol();
    co_await NextFrame();
    co_await BuildLand();
    co_await BuildRoads();

    DecoPannelsSetup();
    m_FieldBatchDrawer->CalculateBatch();
    // Clouds go before balloons: a station on a closed border then has a symbol already, and
    // SetDistination leaves it alone.
    BorderLineUpdate();
    InitializeDistination();
    CalculateHappypoint();
    ApplyItemEffects();
    co_await NextFrame();
    // Set last, so SetDistination plays no sound for the balloons of the build.
    m_IsInitialize = true;
}

Routine FieldMapController::BuildLand() {
    for (int index = 0; index < std::ssize(m_Entry.FieldDatas); ++index) {
        BuildLandCell(index);
        ++m_BuiltRecords;
        if (index % LandCellsPerFrame == 0) co_await NextFrame();
    }
    m_GridDrawer->CalculateBatch();
    m_GridDrawer->GetObject().SetActive(false);
    co_await NextFrame();
}

// The cell is first recorded as CanUse, and an ad spot or a block then overwrites that state. The
// position must have an entry in the mapping, which is dereferenced directly.
void FieldMapController::BuildLandCell(int index) {
    const MasterMapGridData& cell = m_Entry.FieldDatas[index];
    DecoMappingInfo& land = *GetDecoMapping(cell.pos.x, cell.pos.y);
    land.index = index;
    land.state = DecoMappingState_CanUse;
    land.price = cell.GetFieldPrice();

    if (cell.type == GridType::RecycleC) {
        if (m_IsFriendMap) return;
        const auto shop = Instantiate(m_ButtonTemplate, m_RouteRoot)->Get<GridPanelButton>();
        shop->InitializeNoPanelGrid(cell, m_ButtonBatchDrawer);
        return;
    }
    if (cell.type == GridType::Ads) {
        if (!m_IsFriendMap) BuildAdSpot(cell.pos);
        return;
    }

    BuildLayoutTile(cell);
    const UserBoardData* board = Board();
    // A block stands where the cell has a parameter and the board does not count it as developed.
    // Without a board the parameter alone decides.
    if (cell.eventParamId == 0 || (board && board->IsFieldDevelopment(cell.pos.x, cell.pos.y))) return;
    m_BlockPannels.push_back(std::make_shared<GridPanelBlock>());
    m_BlockPannels.back()->Initialize(GridPanelBlock::ObjType::Block, cell.pos.x, cell.pos.y, false,
                                      m_FieldBatchDrawer);
    land.state = DecoMappingState_Blocked;
}

void FieldMapController::BuildAdSpot(App::Vector2i cell) {
    const int mapId = App::ToMapId(cell);
    auto advert = MyBoard().GetAdStatus(mapId);
    // A cell with no advert of its own takes the one filed under map id 0 and puts its own id on
    // it. With neither, no spot is built and the state stays CanUse.
    if (!advert) advert = MyBoard().GetAdStatus(0);
    if (!advert) return;
    advert->MapId = mapId;

    const auto spot = Instantiate(m_AdTemplate)->Get<GridPanelAd>();
    spot->Initialize(cell.x, cell.y, true, AdControlUtility::IsPlayable(mapId), &m_ButtonBatchDrawer->GetObject());
    m_AdPannels.push_back(spot);
    GetDecoMapping(cell.x, cell.y)->state = DecoMappingState_Ad;
}

Routine FieldMapController::BuildRoads() {
    for (int index = 0; index < std::ssize(m_Entry.RouteDatas); ++index) {
        BuildPanel(m_Entry.RouteDatas[index]);
        ++m_BuiltRecords;
        if (index % PanelsPerFrame == 0) co_await NextFrame();
    }
    m_BatchDrawer->CalculateBatch();
    m_LineBatchDrawer->CalculateBatch();
    m_ButtonBatchDrawer->CalculateBatch();
    m_LineBatchDrawer->GetObject().SetActive(false);
    co_await NextFrame();
}

void FieldMapController::BuildPanel(const MasterMapGridData& cell) {
    // The size is read before the panel is added, so it is the new panel's index: with 12 panels
    // present, the next one gets 12.
    m_GridIndex.emplace(GetDictonaryKey(cell.pos.x, cell.pos.y), static_cast<int>(m_GridPannels.size()));
    // Held by unique_ptr, the panel keeps its address when the vector grows, so the pointer handed
    // to its button stays valid.
    GridPanel& panel = *m_GridPannels.emplace_back(std::make_unique<GridPanel>(cell));
    panel.InitializeGrid(*m_BatchDrawer, *m_LineBatchDrawer);
    if (panel.IsRoad()) return;
    panel.childButton = Instantiate(m_ButtonTemplate, m_RouteRoot)->Get<GridPanelButton>();
    panel.childButton->InitializeGrid(cell, &panel, m_ButtonBatchDrawer);
}

void FieldMapController::ApplyItemEffects() {
    const auto& items = BoardItemManager::Instance();
    if (!items) return;
    if (items->IsAddRedPanelItem()) SetManyPetitGrid(GridType::Red);
    if (items->IsLoadClosedItem()) RecoveryRoadClosedGrid();
    if (items->IsHideGoalItem()) DistinationsVisible(false);
    if (items->IsBlockPetitItem()) SetManyPetitGrid(GridType::Magenta);
}

// Draws the cells strictly between the two ends. Down from (2, 5) to (2, 2) gives step -1 and
// length 3, so pieces go to (2, 4) and (2, 3). Adjacent ends give length 1 and draw nothing, as
// does an end that lies against the direction.
void FieldMapController::CreateLinkRoute(const MasterMapGridData& start, const MasterMapGridData& end,
                                         LinkDirection directionType) {
    const bool isColumn = directionType == LinkDirection::Up || directionType == LinkDirection::Down;
    const int step = directionType == LinkDirection::Up || directionType == LinkDirection::Right ? 1 : -1;
    const int length = step * (isColumn ? end.pos.y - start.pos.y : end.pos.x - start.pos.x);
    for (int distance = 1; distance < length; ++distance) {
        if (isColumn) {
            CreateRouteInternal(start.pos.x, start.pos.y + distance * step, CrossType::UpDown);
        } else {
            CreateRouteInternal(start.pos.x + distance * step, start.pos.y, CrossType::LeftRight);
        }
    }
}

// The panel is a temporary: its stamps go to the drawers, but it is not added to m_GridPannels and
// gets no button. CalculateBatch is left to the caller.
void FieldMapController::CreateRouteInternal(int x, int y, CrossType crossType) {
    MasterMapGridData road(GridType::Line, x, y);
    road.crossType = crossType;
    GridPanel(road).InitializeGrid(*m_BatchDrawer, *m_LineBatchDrawer);
}
