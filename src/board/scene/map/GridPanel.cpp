/*
 * Draws a cell of the map into shared batches and answers whether it can be entered. The links of
 * the cell pick a road shape, which is stamped once as road and once as line into the two drawers
 * passed in, while land cells get a tinted layout tile. Entry depends on the symbol standing on
 * the panel and on whether its region is open. Marks, reservations and temporary changes of type
 * are handed on to childButton and have no effect on a panel without one.
 */
#include "board/scene/map/GridPanel.h"

#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/grid/GridEvent.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"

namespace {

using MasterData::CrossType;

/// Nine pictures and their mirror images make all fifteen shapes of road.
struct RoadShape {
    CrossType arms;
    const char* letter;
    bool isMirrored;
};

constexpr RoadShape RoadShapes[] = {
    {CrossType::UpDown, "A", false},        {CrossType::LeftRight, "A", true},
    {CrossType::UpRightLeft, "B", false},   {CrossType::UpDownLeft, "B", true},
    {CrossType::DownRightLeft, "C", false}, {CrossType::UpDownRight, "C", true},
    {CrossType::DownRight, "D", false},     {CrossType::UpLeft, "E", false},
    {CrossType::DownLeft, "F", false},      {CrossType::UpRight, "F", true},
    {CrossType::Down, "G", false},          {CrossType::Right, "G", true},
    {CrossType::Left, "H", false},          {CrossType::Up, "H", true},
    {CrossType::All, "I", false},
};

const RoadShape* RoadShapeOf(CrossType arms) {
    const RoadShape* shape = std::ranges::find(RoadShapes, arms, &RoadShape::arms);
    return shape == std::end(RoadShapes) ? nullptr : shape;
}

constexpr int OwnedLandColor = 0;

// Ownership is asked first. Owned land and land whose rank has no data share tint 0.
int LayoutColorOf(const MasterData::MasterMapGridData& cell) {
    if (MyBoard().IsHaveFieldOwnership(cell.pos.x, cell.pos.y)) return OwnedLandColor;
    const auto* rank = MasterDataManager::Instance()->GetFieldRankData(cell.FieldRank);
    return rank ? rank->Color : OwnedLandColor;
}

} // namespace

Color GridPanel::GetColor(int colorCode) {
    static const Color tints[] = {{1, 1, 0.5f, 0.5f},      {0.7f, 0.7f, 1, 0.5f},    {0.5f, 0.5f, 1, 0.5f},
                                  {0.2f, 0.2f, 1, 0.5f},   {0.7f, 0.7f, 0.7f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f},
                                  {0.2f, 0.2f, 0.2f, 0.5f}};
    // The seven tints take codes 0 to 6; a code of 9 gives the last and -2 the first.
    return tints[std::clamp<int>(colorCode, 0, std::size(tints) - 1)];
}

void GridPanel::InitializeGrid(MapDrawer& batchDrawer, MapDrawer& lineBatchDrawer) const {
    InitializeRoute(batchDrawer);
    InitializeLine(lineBatchDrawer);
}

// A cell whose links make no shape of road draws nothing.
void GridPanel::InitializeRoute(MapDrawer& batchDrawer) const {
    const RoadShape* shape = RoadShapeOf(m_Data.crossType);
    if (!shape) return;
    // The sea changes the prefix alone: LeftRight at sea becomes road_rainbowA, mirrored.
    const std::string road = m_Data.IsSea ? "road_rainbow" : "road";
    MapStamp{road + shape->letter, shape->isMirrored}.Draw(batchDrawer, Cell());
}

void GridPanel::InitializeLine(MapDrawer& lineBatchDrawer) const {
    const RoadShape* shape = RoadShapeOf(m_Data.crossType);
    if (!shape) return;
    MapStamp{std::string("road_line") + shape->letter, shape->isMirrored}.Draw(lineBatchDrawer, Cell());
}

void GridPanel::UpdateLayout(MapDrawer& batchDrawer) {
    const MapStamp tile{.picture = "Cursor_layout", .tint = GetColor(LayoutColorOf(m_Data))};
    // The object from the last draw is passed back in and the result kept, so repeated calls carry
    // it along.
    m_BatchObject = tile.Draw(batchDrawer, Cell(), m_BatchObject);
}

UserBoardRouteData* GridPanel::UserData() const {
    UserBoardData* board = FieldMapController::Instance()->Board();
    return board ? board->FindRouteData(m_Data.routeId) : nullptr;
}

// A barrier closes the panel whatever areaCheck says. The region counts as open when the check is
// off or no user data exists, and that order matters, since MyBoard is reached just when the data
// is there.
bool GridPanel::IsGridActive(bool areaCheck) const {
    if (HasSymbol(GridPanelSymbol::SymbolType::RoadClosed)) return false;
    return !areaCheck || !UserDataManager::isExist() || MyBoard().IsAreaOpened(m_Data.Region);
}

bool GridPanel::HasSymbol(GridPanelSymbol::SymbolType type) const {
    return childSymbol && childSymbol->Type() == type;
}

void GridPanel::Reserve(bool flg) const {
    if (childButton) childButton->Reserve(flg);
}

void GridPanel::Mark() const {
    if (childButton) childButton->Mark();
}

void GridPanel::UnMark() const {
    if (childButton) childButton->UnMark();
}

void GridPanel::TemporaryChangeGrid(MasterData::GridType eventType) const {
    if (childButton) childButton->TemporaryChangeButton(eventType);
}

void GridPanel::ResetGrid() const {
    if (childButton) childButton->ResetButton();
}

// Empty for a panel without a button, in which case IsForceStop answers false.
Ref<GridEvent> GridPanel::gridEvent() const {
    return childButton ? childButton->gridEvent() : Ref<GridEvent>();
}

bool GridPanel::IsForceStop() const {
    const Ref<GridEvent> event = gridEvent();
    return event && event->isForceStop();
}
