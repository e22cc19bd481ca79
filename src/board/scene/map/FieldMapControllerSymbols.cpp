// What stands on the panels: the destinations' balloons, barriers, and the clouds of closed regions.

#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "data/user/UserBoardData.h"
#include "foundation/sound/SoundUtil.h"

using SymbolType = GridPanelSymbol::SymbolType;

namespace {

struct SymbolPlacement {
    const char* name;
    Vec3 offset;
};

/// By SymbolType.
const SymbolPlacement Placements[] = {
    {"Goal", {0, 0.3f, 0}},
    {"Goal", {0, 0.3f, 0}},
    {"RoadClosed", {0, 0, 0}},
    {"AreaClosed", {0, 0, -100}},
};
constexpr float SymbolDepth = 0.4f;
/// In steps.
constexpr int BarrierRange = 7;

// Accepts null and answers with an empty reference, as it does for a panel with a cloud or a
// barrier, so callers can pass on a failed station search.
Ref<GridPanelSymbol> BalloonOn(const GridPanel* panel) {
    const bool hasBalloon = panel && (panel->HasSymbol(SymbolType::Goal) || panel->HasSymbol(SymbolType::MultiGoal));
    return hasBalloon ? panel->childSymbol : Ref<GridPanelSymbol>();
}

} // namespace

// A panel holds one symbol, so the old one is destroyed before childSymbol is overwritten.
void FieldMapController::PlaceSymbol(GridPanel& panel, SymbolType type) {
    if (panel.childSymbol) panel.childSymbol->GetObject().Destroy();
    // The enum value is the index, so a new SymbolType needs its entry at the same place in
    // Placements.
    const SymbolPlacement& placement = Placements[static_cast<int>(type)];
    const Ref<Object> symbol = Instantiate(m_SymbolTemplate, m_RouteRoot);
    const Vec2 centre = GetWorldPosition(panel.Cell().x, panel.Cell().y);
    symbol->SetName(placement.name);
    symbol->SetLocalPosition({centre, MapPlane::DepthAt(centre.y) + SymbolDepth});
    // The symbol is positioned on the map first and then attached with its world position kept.
    // Without a button it stays under m_RouteRoot.
    if (panel.childButton) symbol->SetParent(&panel.childButton->GetObject(), Keep::World);
    panel.childSymbol = symbol->Get<GridPanelSymbol>();
    panel.childSymbol->InitializeGrid(type, &panel, placement.offset);
}

void FieldMapController::SetDistination(int cityID, bool multi) {
    GridPanel* station = SearchStationGrid(cityID);
    // The first symbol on a station wins, be it a balloon or a cloud; a later call does not
    // replace it.
    if (!station || station->childSymbol) return;
    PlaceSymbol(*station, multi ? SymbolType::MultiGoal : SymbolType::Goal);
    if (m_IsInitialize) SoundUtil::PlaySE("SE_balloon");
}

void FieldMapController::InitializeDistination() {
    const UserBoardData* board = Board();
    if (!board) return;
    // Multi destinations go first, so a city in both lists keeps its MultiGoal balloon and the
    // plain call for it does nothing.
    if (board->IsNowOpenMultiDistination() && board->IsNowPlayableMultiDistination()) {
        for (const int city : board->GetActiveMultiDistinationCityID()) {
            SetDistination(city, true);
        }
    }
    for (const int city : board->Distinations) {
        SetDistination(city, false);
    }
}

bool FieldMapController::IsDistination(int cityID) const {
    return static_cast<bool>(BalloonOn(SearchStationGrid(cityID)));
}

bool FieldMapController::IsIdleDistination(int cityID) const {
    const auto balloon = BalloonOn(SearchStationGrid(cityID));
    return balloon && balloon->IsIdle();
}

void FieldMapController::RemoveDistination(int cityID) {
    if (const auto balloon = BalloonOn(SearchStationGrid(cityID))) balloon->Terminate();
}

void FieldMapController::DistinationsVisible(bool sw) {
    for (const GridPanel* station : SearchAllStationGrids()) {
        const auto balloon = BalloonOn(station);
        if (!balloon) continue;
        if (sw) {
            balloon->Show();
        } else {
            balloon->Hide();
        }
    }
}

void FieldMapController::SetRoadClosedGrid(int x, int y, int count) {
    UserBoardData* board = Board();
    if (!board || m_GridPannels.empty()) return;
    board->RoadClosed.clear();
    // The draw is complete before the first barrier is placed, so new barriers do not cut off the
    // search. Roads cost no step: out of 7 steps, the sixth panel of a walk leaves 1 and can be
    // drawn, the seventh leaves 0 and cannot. Too few candidates give fewer barriers than count.
    for (GridPanel* panel : GetRandomGrid(MasterData::GridType::Petit, count, BarrierRange, x, y)) {
        PlaceSymbol(*panel, SymbolType::RoadClosed);
        board->RoadClosed.push_back(panel->Cell());
    }
}

void FieldMapController::RecoveryRoadClosedGrid() {
    const UserBoardData* board = Board();
    if (!board) return;
    for (const App::Vector2i cell : board->RoadClosed) {
        if (GridPanel* panel = GetGrid(cell)) PlaceSymbol(*panel, SymbolType::RoadClosed);
    }
}

void FieldMapController::ResetRoadClosedGrid() {
    if (m_GridPannels.empty()) return;
    for (const auto& panel : m_GridPannels) {
        // childSymbol is emptied as the barrier is destroyed, so HasSymbol stops reporting it and
        // IsGridActive no longer refuses the panel on its account.
        if (panel->HasSymbol(SymbolType::RoadClosed)) std::exchange(panel->childSymbol, {})->GetObject().Destroy();
    }
    if (UserBoardData* board = Board()) board->RoadClosed.clear();
}

// The border lies on the closed side: a closed panel beside an open one belongs to it, while one
// among closed panels does not. Panels of region Non are left out.
bool FieldMapController::IsBorder(const GridPanel& panel) const {
    const AreaDefs::Region region = panel.Data()->Region;
    if (region == AreaDefs::Region::Non || IsRegionShownOpen(region)) return false;
    for (int direction = 0; direction < MasterData::GridLinkNum; ++direction) {
        const GridPanel* neighbour = GetNextGrid(&panel, MasterData::LinkDirection{direction});
        if (neighbour && IsRegionShownOpen(neighbour->Data()->Region)) return true;
    }
    return false;
}

void FieldMapController::BorderLineUpdate() {
    for (const auto& panel : m_GridPannels) {
        if (panel->IsRoad()) continue;
        if (IsBorder(*panel)) {
            // A symbol already there is kept, so a standing cloud is not built again and a balloon
            // is not replaced.
            if (!panel->childSymbol) PlaceSymbol(*panel, SymbolType::AreaClosed);
        } else if (panel->HasSymbol(SymbolType::AreaClosed)) {
            panel->childSymbol->Terminate();
        }
    }
}

// Goes by the clouds on the panels and does not work out the border anew, so it depends on
// BorderLineUpdate having run after a region changed.
std::vector<GridPanel*> FieldMapController::SearchAllBorderGrids() const {
    return PanelsWhere([](const GridPanel& panel) { return panel.HasSymbol(SymbolType::AreaClosed); });
}
