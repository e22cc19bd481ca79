#include "tools/rig/MapPlaces.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/events/HitTest.h"
#include "tools/rig/BoardPlay.h"

#include <set>

namespace {

using MasterData::GridType;

/// How far apart the points are at which the view is searched for land, in pixels.
constexpr float LandSearchStep = 40;
/// The edge of the screen that a tap keeps away from, where the header and the buttons lie.
constexpr float Margin = 60;

bool IsBuilding(GridType type) {
    return type == GridType::Station || type == GridType::Itemshop || type == GridType::RecycleC;
}

/// The point is on the screen, and a tap there reaches the map's own receiver of touches rather than a window, a
/// control or a dimming over the map.
bool IsMapReached(Vec2 point) {
    const Vec2 size = Service<Screen>().Size();
    if (point.x < Margin || point.y < Margin || point.x > size.x - Margin || point.y > size.y - Margin) return false;
    const Ref<Object> hit = HitTest(point);
    return hit && hit->Get<GameCameraController>();
}

} // namespace

std::vector<App::Vector2i> BuildingsAround() {
    const App::Vector2i piece = Turn().PlayerPosition();
    const auto distance = [piece](App::Vector2i cell) {
        return std::abs(cell.x - piece.x) + std::abs(cell.y - piece.y);
    };
    std::set<int> cells;
    std::map<GridType, App::Vector2i> nearest;
    World::Current().ForEachObject(Search::ActiveOnly, [&](Object& object) {
        const auto button = object.Get<GridPanelButton>();
        if (!button || !IsBuilding(button->Data()->type)) return;
        const App::Vector2i cell = button->Data()->pos;
        if (IsMapReached(BoardPlay::ScreenOf(cell))) cells.insert(App::ToMapId(cell));
        const auto [kind, isFirst] = nearest.try_emplace(button->Data()->type, cell);
        if (!isFirst && distance(cell) < distance(kind->second)) kind->second = cell;
    });
    // The map brings a building into the middle of the view: one out of view is in reach when the map is there.
    if (IsMapReached(Service<Screen>().Size() / 2.0f)) {
        for (const auto& [type, cell] : nearest) {
            cells.insert(App::ToMapId(cell));
        }
    }
    std::vector<App::Vector2i> found;
    for (const int cell : cells) {
        found.push_back(App::FromMapId(cell));
    }
    return found;
}

std::optional<App::Vector2i> LandToClearInView() {
    const FieldMapController& map = Field();
    if (!BoardPlay::IsDecorating() || map.IsActivateDecoCursol()) return std::nullopt;
    const Vec2 size = Service<Screen>().Size();
    const Vec2 middle = size / 2.0f;
    std::optional<App::Vector2i> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (float y = Margin; y < size.y - Margin; y += LandSearchStep) {
        for (float x = Margin; x < size.x - Margin; x += LandSearchStep) {
            const float distance = glm::distance(Vec2(x, y), middle);
            if (distance >= nearestDistance || map.GetBlock(x, y) < 0 || !IsMapReached({x, y})) continue;
            nearest = map.GetGridPositionFromScreen(x, y);
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<App::Vector2i> PlacedDecorations() {
    std::vector<App::Vector2i> cells;
    if (!GameSceneController::isExist() || !BoardScene().IsNowMyMap()) return cells;
    std::set<int> kinds;
    for (const auto& decoration : MyItems().GetDecopartsDataAllList()) {
        if (decoration->World != MyProfile().m_PlayWorld || !kinds.insert(decoration->MasterId).second) continue;
        cells.push_back(decoration->Position);
    }
    return cells;
}
