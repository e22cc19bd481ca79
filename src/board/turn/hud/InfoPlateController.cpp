/*
 * Lays name plates under the map's stations, afresh each time LateUpdate runs. Stations are
 * registered with AddNamePlate and leave through DelNamePlate; LateUpdate projects each one onto
 * the screen and either gives it a plate or takes its plate back. A plate is created only when
 * none is spare, so each belongs either to one list entry or to the spare ones, never to both.
 */
#include "board/turn/hud/InfoPlateController.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "data/master/MasterDataManager.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(InfoPlateController, Component) {
    FIELD(m_NamePlateTemplate);
    FIELD(m_Root);
}

namespace {

/// How far below its station's centre a plate hangs, in world units.
constexpr float PlateDrop = 0.7f;
/// The opacity of a plate that lies over a panel that the player may choose.
constexpr float OverLitPanelAlpha = 0.3f;

// The map object's own world position is added to that of the cell. A station at world y 2 gives
// the screen point for y 1.3.
Vec2 ScreenPointUnder(const GridPanelButton& station) {
    const auto& map = FieldMapController::Instance();
    const App::Vector2i cell = station.Data()->pos;
    const Vec2 world = map->GetWorldPosition(cell.x, cell.y) + Vec2(map->GetObject().WorldPosition());
    return GameCameraController::Instance()->GetWorld2Screen(world.x, world.y - PlateDrop);
}

// The far edges are excluded: on a screen 1080 wide, x = 0 counts and x = 1080 does not.
bool IsOnScreen(Vec2 point) {
    const Vec2 size = Service<Screen>().Size();
    return point.x >= 0 && point.x < size.x && point.y >= 0 && point.y < size.y;
}

std::string CityName(const GridPanelButton& station) {
    const auto* city = Master().GetMasterCityData(station.Data()->eventParamId);
    return city ? Master().GetText(TextCategory::CityName, city->NameId) : "Unknown";
}

/// Where the rings of the panels that the player may choose lie on the screen.
std::vector<Rect> LitPanelsOnScreen() {
    const auto& turn = GameSugorokuPartController::Instance();
    if (!turn || !turn->PlayerMoveController()) return {};
    std::vector<Rect> lit;
    for (const GridPanel* panel : turn->PlayerMoveController()->Choices()) {
        lit.push_back(panel->childButton->RingScreenRect());
    }
    return lit;
}

} // namespace

void InfoPlateController::AddNamePlate(const Ref<GridPanelButton>& cityData) {
    if (!GetNamePlate(cityData)) m_CityList.push_back({cityData, {}});
}

void InfoPlateController::DelNamePlate(const Ref<GridPanelButton>& cityData) {
    NamePlateInfo* info = GetNamePlate(cityData);
    if (!info) return;
    // The plate has to go back before the entry is erased, or it would stay on the screen with no
    // entry to move or hide it.
    PlateFree(*info);
    m_CityList.erase(m_CityList.begin() + (info - m_CityList.data()));
}

// The pointer leads into m_CityList, so it holds only until a plate is next added or deleted.
InfoPlateController::NamePlateInfo* InfoPlateController::GetNamePlate(const Ref<GridPanelButton>& cityData) {
    const auto isCity = [&](const NamePlateInfo& info) { return info.m_CityData == cityData; };
    const auto found = std::ranges::find_if(m_CityList, isCity);
    return found == m_CityList.end() ? nullptr : &*found;
}

void InfoPlateController::LateUpdate() {
    // While the root is hidden the entries keep their plates, and these are placed again on the
    // first update after it returns.
    m_Root->SetActive(active && visible);
    if (!m_Root->IsActive()) return;
    const std::vector<Rect> litPanels = LitPanelsOnScreen();
    for (NamePlateInfo& info : m_CityList) {
        const Vec2 point = ScreenPointUnder(*info.m_CityData);
        if (IsOnScreen(point)) {
            // The plate is moved first, because the fade compares its present screen rectangle
            // with the lit panels.
            PlateAllocate(info, point);
            FadeOverLitPanels(*info.m_PlateObj, litPanels);
        } else {
            PlateFree(info);
        }
    }
}

void InfoPlateController::PlateAllocate(NamePlateInfo& info, Vec2 screenPoint) {
    // The name is written only when a plate is taken, since a spare one may still carry another
    // city's name.
    if (!info.m_PlateObj) {
        info.m_PlateObj = TakePlate();
        info.m_PlateObj->SetActive(true);
        info.m_PlateObj->GetInChildren<Text>()->SetText(CityName(*info.m_CityData));
    }
    if (const auto place = ScreenToLocal(*m_Root, screenPoint)) info.m_PlateObj->SetLocalPosition({*place, 0});
}

void InfoPlateController::FadeOverLitPanels(const Object& plate, const std::vector<Rect>& litPanels) {
    const auto group = plate.Get<CanvasGroup>();
    if (!group) return;
    const Rect shown = ScreenRect(plate);
    const bool isOverLitPanel = std::ranges::any_of(litPanels, [&](const Rect& lit) { return lit.Overlaps(shown); });
    // Full opacity is written back too, as the plate may have been faded earlier, even for another
    // station.
    group->alpha = isOverLitPanel ? OverLitPanelAlpha : 1;
}

Ref<Object> InfoPlateController::TakePlate() {
    if (m_NamePlates.empty()) return Instantiate(m_NamePlateTemplate, m_Root);
    const Ref<Object> plate = m_NamePlates.back();
    m_NamePlates.pop_back();
    return plate;
}

void InfoPlateController::PlateFree(NamePlateInfo& info) {
    if (!info.m_PlateObj) return;
    info.m_PlateObj->SetActive(false);
    // Emptying the entry makes PlateAllocate take and label a plate again when the station
    // returns.
    m_NamePlates.push_back(std::exchange(info.m_PlateObj, nullptr));
}
