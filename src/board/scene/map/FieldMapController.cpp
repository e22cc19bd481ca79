// The map's lookups and positions.

#include "board/scene/map/FieldMapController.h"

#include "board/scene/camera/GameCameraController.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserBoardData.h"
#include "deco/DecoCursol.h"
#include "deco/field/GridPanelDeco.h"
#include "deco/harvest/DecoBatchRender.h"
#include "engine/scene/Describe.h"
#include "foundation/batch/BatchMeshRendererDrawer.h"
#include "foundation/iPhoneScreen.h"

using MasterData::GridType;

DESCRIBE(FieldMapController, Component) {
    FIELD(m_BatchDrawer);
    FIELD(m_LineBatchDrawer);
    FIELD(m_ButtonBatchDrawer);
    FIELD(m_GridDrawer);
    FIELD(m_FieldBatchDrawer);
    FIELD(m_HarvestBatchDrawer);
    FIELD(m_DecoPanelTemplate);
    FIELD(m_SubPanelTemplate);
    FIELD(m_BalloonTemplate);
    FIELD(m_EffectTemplate);
    FIELD(m_ButtonTemplate);
    FIELD(m_SymbolTemplate);
    FIELD(m_AdTemplate);
    FIELD(m_Root);
    FIELD(m_RouteRoot);
    FIELD(m_DecoRoot);
}

UserBoardData* FieldMapController::Board() const {
    if (!m_IsFriendMap) return &MyBoard();
    const auto& others = OtherUserDataManager::Instance();
    const auto user = others ? others->GetUserData(m_TargetUserId) : nullptr;
    return user ? &user->Board() : nullptr;
}

bool FieldMapController::IsRegionShownOpen(AreaDefs::Region region) const {
    const UserBoardData* board = Board();
    return board && board->IsAreaOpened(region);
}

int FieldMapController::GetDictonaryKey(int x, int y) const {
    // Without the check on x, a cell past the right edge would take a key of the next row: in a
    // map 10 wide, (3, 2) has key 23, while (10, 2) would get 30, the key of (0, 3).
    const bool isInside = x >= 0 && x < m_Entry.Width && y >= 0 && y < m_Entry.Height;
    return isInside ? x + y * m_Entry.Width : -1;
}

int FieldMapController::GetGridListIndex(int x, int y) const {
    const auto found = m_GridIndex.find(GetDictonaryKey(x, y));
    return found == m_GridIndex.end() ? -1 : found->second;
}

GridPanel* FieldMapController::GetGrid(int x, int y) const {
    const int index = GetGridListIndex(x, y);
    return index < 0 ? nullptr : m_GridPannels[index].get();
}

GridPanel* FieldMapController::GetStartGrid() const {
    return m_GridPannels.empty() ? nullptr : m_GridPannels.front().get();
}

GridPanel* FieldMapController::GetNextGrid(const GridPanel* current, MasterData::LinkDirection direction) const {
    // A link's Index is a place in m_GridPannels. A null panel becomes -1 and gives null again, so
    // calls can be chained along a direction.
    const int index = current ? current->Data()->Links.at(static_cast<int>(direction)).Index : -1;
    return index >= 0 && index < std::ssize(m_GridPannels) ? m_GridPannels[index].get() : nullptr;
}

// The pointers stay owned by the map and come in the order of m_GridPannels, so a search that
// takes the first match gets the earliest panel.
std::vector<GridPanel*> FieldMapController::PanelsWhere(const std::function<bool(const GridPanel&)>& isWanted) const {
    std::vector<GridPanel*> panels;
    for (const auto& panel : m_GridPannels) {
        if (isWanted(*panel)) panels.push_back(panel.get());
    }
    return panels;
}

std::vector<GridPanel*> FieldMapController::PanelsOfType(GridType type) const {
    return PanelsWhere([type](const GridPanel& panel) { return panel.Data()->type == type; });
}

GridPanel* FieldMapController::SearchStationGrid(int cityID) const {
    for (GridPanel* station : SearchAllStationGrids()) {
        if (station->Data()->eventParamId == cityID) return station;
    }
    return nullptr;
}

std::vector<GridPanel*> FieldMapController::SearchAllStationGrids() const {
    return PanelsOfType(GridType::Station);
}

GridPanel* FieldMapController::SearchTargetRouteIDGrid(int routeID) const {
    for (const auto& panel : m_GridPannels) {
        if (panel->Data()->routeId == routeID) return panel.get();
    }
    return nullptr;
}

std::vector<int> FieldMapController::CityIDtoMapID(const std::vector<int>& cityIDs) const {
    std::vector<int> mapIds;
    for (const int city : cityIDs) {
        const GridPanel* station = SearchStationGrid(city);
        // A city without a station still gets an entry, so the result lines up with cityIDs place
        // by place.
        mapIds.push_back(station ? App::ToMapId(station->Cell()) : 0);
    }
    return mapIds;
}

AreaDefs::Region FieldMapController::GetRegion(int x, int y) const {
    if (const GridPanel* panel = GetGrid(x, y)) return panel->Data()->Region;
    // A cell without a panel takes its region from its land record; Non is left for cells that
    // have neither.
    const DecoMappingInfo* land = GetDecoMapping(x, y);
    return land && land->index >= 0 ? m_Entry.FieldDatas[land->index].Region : AreaDefs::Region::Non;
}

Vec2 FieldMapController::GetWorldPosition(int x, int y, int offsetDir) const {
    static const Vec2 corners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const Vec2 centre = Plane().PositionOf({x, y});
    // Numbers outside 1 to 4, the default 0 among them, give the centre. A corner lies an eighth
    // of the image's width and height away, so 2 adds (ImageWidth / 8, ImageHeight / 8).
    if (offsetDir < 1 || offsetDir > std::ssize(corners)) return centre;
    return centre + corners[offsetDir - 1] * Vec2(MapPlane::ImageWidth, MapPlane::ImageHeight) / 8.0f;
}

Vec2 FieldMapController::GetRelativePosition(int x, int y) const {
    return MapPlane::Offset({x, y});
}

Vec3 FieldMapController::GetWorldDirection(float direction_x, float direction_y) const {
    // The axes are swapped and one is negated, a quarter turn in cell terms: direction (1, 0)
    // becomes the cell offset (0, 1), and (0, 1) becomes (-1, 0). The length is half of a cell
    // step.
    return {MapPlane::Offset({-direction_y, direction_x}) / 2.0f, 0};
}

Vec2 FieldMapController::FieldImageSize() const {
    return Plane().ImageSize();
}

App::Vector2i FieldMapController::GetGridPosition(float x, float y) const {
    if (m_DecoMapping.empty()) return {};
    // In units of half an image, a cell step along x adds 1 to both u and v, and one along y adds
    // 1 to u and takes 1 from v. The sums below undo this.
    const float u = x / (MapPlane::ImageWidth / 2);
    const float v = y / -(MapPlane::ImageHeight / 2);
    // x goes to the nearest half cell and is then cut, y to the nearest cell, both with halves to the even side: a
    // point a little past the middle of two cells along x still belongs to the first.
    const float doubleX = std::nearbyint(u + v + static_cast<float>(m_Entry.Width));
    const float cellY = std::nearbyint((u + static_cast<float>(m_Entry.Height) - v) * 0.5f);
    // A sum of 11.4 becomes 11, halves to 5.5 and is cut to column 5, where rounding 5.7 directly
    // would give 6. The cell is not limited to the map; GetDictonaryKey answers -1 for one
    // outside.
    return {static_cast<int>(doubleX * 0.5f), static_cast<int>(cellY)};
}

App::Vector2i FieldMapController::GetGridPositionFromScreen(float x, float y) const {
    const Vec2 fromCentre(x - iPhoneScreen::CurrentScreenSizeX() / 2, y - iPhoneScreen::CurrentScreenSizeY() / 2);
    const Vec2 world = GameCameraController::Instance()->GetScreen2World(fromCentre.x, fromCentre.y);
    // GetGridPosition expects a point relative to the map's own object, so a map that stands away
    // from the world's origin would otherwise give shifted cells.
    const Vec2 point = world - Vec2(GetObject().WorldPosition());
    return GetGridPosition(point.x, point.y);
}
