/*
 * Works the decoration side of the game through its screen: it finds a button or a cell, taps it,
 * and steps the game until the expected dialog or state shows. Placing, selling and strengthening
 * happen between EnterDecorationPhase and LeaveDecorationPhase and go through the layout menu,
 * which opens from the stored list or from a tap on a placed decoration. Shopping and harvesting
 * enter no such phase. The waits go through Await with a limit in game time, so an unanswered tap
 * ends the step instead of hanging the run.
 */
#include "tools/soak/Decorator.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "deco/DecoCursol.h"
#include "deco/harvest/DecoBatchRender.h"
#include "engine/graphics/Screen.h"
#include "shops/ShopItemInfoDisplay.h"
#include "tools/rig/Pace.h"
#include "tools/rig/Targets.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtility.h"

namespace {

/// Game seconds within which a tapped button's dialog opens.
constexpr float DialogPatience = 10;
/// Game seconds within which a placement, a purchase or a phase change is done.
constexpr float WorkPatience = 20;
constexpr int MostPlacementsAtOnce = 6;
constexpr int MostHarvestsAtOnce = 8;
// Counts the placed decorations that the camera visits, not the balloons tapped around them.
constexpr int MostTownsToHarvest = 6;
constexpr double StrengthenChance = 0.25;
/// Where a tap on the field is clear of the header, the footer and the side buttons.
constexpr float FieldMargin = 0.2f;

// The cell's position is local to the map, so the map object's own position is added before the
// camera projects it. The result holds only for the camera's present place: move the camera first,
// then ask.
Vec2 ScreenOfCell(App::Vector2i cell) {
    const FieldMapController& map = Field();
    const Vec3 world = Vec3(map.GetWorldPosition(cell.x, cell.y), 0) + map.GetObject().WorldPosition();
    return BoardCamera().GetWorld2Screen(world.x, world.y);
}

// With a margin of 0.2, a screen 1000 wide accepts x between 200 and 800, both ends excluded; the
// height is treated alike.
bool IsClearOnScreen(Vec2 point) {
    const Vec2 size = Service<Screen>().Size();
    return point.x > size.x * FieldMargin && point.x < size.x * (1 - FieldMargin) && point.y > size.y * FieldMargin &&
           point.y < size.y * (1 - FieldMargin);
}

bool IsLayoutMenuOpen() {
    return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu);
}

bool IsDecoration(const BoardShopItemData& item) {
    return MenuUtility::GetItemType(item.MasterData.Id) == MenuDefs::ItemType::Building;
}

} // namespace

bool Decorator::IsOnStation() {
    const GridPanel* panel = PanelAt(Turn().PlayerPosition());
    return panel && panel->Data()->type == MasterData::GridType::Station;
}

int Decorator::StoredCount() {
    return MyItems().GetUnusedDecoPartsNum(0);
}

void Decorator::Shop() {
    const GridPanel* station = PanelAt(Turn().PlayerPosition());
    if (!station || !station->childButton) return;
    const App::Vector2i cell = station->Cell();
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    m_Rig.Wait(Rig::TouchGuardSeconds);
    const Vec3 centre = station->childButton->GetObject().WorldPosition();
    m_Rig.TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
    if (!AwaitDialog(MenuDialogId::CityShop)) return;

    Ref<Object> choice;
    // Starts below zero so that a decoration priced 0 can still be chosen.
    int dearest = -1;
    for (const Ref<Object>& cell : FindAll("CityShopItem")) {
        const BoardShopItemData& item = cell->Get<ShopItemInfoDisplay>()->ItemData();
        const int price = item.UnitPrice().amount;
        // Of two equally dear decorations the first found stays, since an equal price is passed
        // over. Cells out of reach are skipped here, which is what lets the tap below use the
        // point without testing it again.
        if (!IsDecoration(item) || !item.CanBuyNum(1) || price <= dearest || !ReachOf(*cell).point) continue;
        choice = cell;
        dearest = price;
    }
    if (!choice) return;
    m_Rig.TapAt(*ReachOf(*choice).point);
    if (!AwaitDialog(MenuDialogId::ShopItemBuy)) return;
    TapIfInReach("buy");
    Await([] { return !MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::CityShop); }, WorkPatience);
}

// Collects the screen points first and taps afterwards, so the camera must stay where it is until
// the last tap.
void Decorator::Harvest() {
    const Ref<DecoBatchRender> batch = FindComponent<DecoBatchRender>();
    if (!batch || !FieldMapController::isExist()) return;
    std::vector<Vec2> balloons;
    const Vec3 mapOrigin = Field().GetObject().WorldPosition();
    for (const DecoBatchRender::ControlParameter& balloon : batch->RequestList()) {
        if (!balloon.IsState(DecoBatchRender::State::USED)) continue;
        const Vec3 world = balloon.CenterPoint + mapOrigin;
        const Vec2 point = BoardCamera().GetWorld2Screen(world.x, world.y);
        if (IsClearOnScreen(point)) balloons.push_back(point);
    }
    if (balloons.size() > MostHarvestsAtOnce) balloons.resize(MostHarvestsAtOnce);
    for (const Vec2 point : balloons) {
        m_Rig.Wait(Rig::TouchGuardSeconds);
        // A tap may have opened a dialog, and the remaining points would then land on it instead
        // of the field.
        if (m_Rig.ReadyDialog() != MenuDialogId::None) return;
        m_Rig.TapAt(point);
    }
}

void Decorator::HarvestEveryTown() {
    int looked = 0;
    for (const auto& decoration : MyItems().GetDecopartsDataAllList()) {
        if (!decoration->IsPlaced() || m_Rig.ReadyDialog() != MenuDialogId::None) continue;
        // Only placed decorations reach this count, so stored ones use up none of it: the seventh
        // placed one ends the round.
        if (++looked > MostTownsToHarvest) return;
        GameCameraControllerUtil::SetCameraToGrid(decoration->Position.x, decoration->Position.y);
        m_Rig.Wait(Rig::TouchGuardSeconds);
        Harvest();
    }
}

void Decorator::Decorate(AreaDefs::Region region) {
    if (!EnterDecorationPhase()) return;
    if (region != AreaDefs::Region::Non) LookAtLandOf(region);
    if (TakeFromList()) PutWhileLandIsFound(region);
    CloseLayoutMenu();
    if (std::uniform_real_distribution<double>(0, 1)(m_Random) < StrengthenChance) Strengthen();
    LeaveDecorationPhase();
}

// The list's sell button sells the copy that was taken onto the cursor.
void Decorator::SellAStoredCopy() {
    if (!EnterDecorationPhase()) return;
    // The sell button is looked for only once a copy is on the cursor. Whatever comes of it, the
    // menu is closed and the phase left below.
    if (TakeFromList() && TapIfInReach("売る")) SellTheTakenCopy();
    CloseLayoutMenu();
    LeaveDecorationPhase();
}

void Decorator::SellTheTakenCopy() {
    const auto isBack = [this] { return m_Rig.ReadyDialog() == MenuDialogId::LayoutMenu; };
    // The layout menu is still in front just after the tap on sell. Without this wait, isBack
    // would hold at once and the sale would go unanswered.
    Await([this] { return m_Rig.ReadyDialog() != MenuDialogId::LayoutMenu; }, DialogPatience);
    Await(
        [this, &isBack] {
            if (isBack()) return true;
            // Spaces the answers out over frames, so that a window can react to one tap before the
            // next is sent.
            if (Time::FrameCount() % FramesBetweenAnswers != 0) return false;
            // The sale's counter may start at none, which switches its button off.
            if (!TapIfInReach("yes") && !TapIfInReach("MenuDialogDecoPartsSell/counter/add")) TapIfInReach("OK");
            return false;
        },
        WorkPatience);
}

void Decorator::StrengthenOnce() {
    if (!EnterDecorationPhase()) return;
    Strengthen();
    LeaveDecorationPhase();
}

// Looks at the condition before each step and returns at the first success, without stepping
// further. The patience counts the steps made here; time that a condition itself spends waiting is
// not included.
bool Decorator::Await(const std::function<bool()>& condition, float patience) {
    for (float waited = 0; waited < patience; waited += HeadlessHost::FrameSeconds) {
        if (condition()) return true;
        m_Rig.Step();
    }
    return false;
}

bool Decorator::AwaitDialog(MenuDialogId id) {
    const bool isOpen = Await([this, id] { return m_Rig.ReadyDialog() == id; }, DialogPatience);
    // The pause lets callers tap into the new dialog as soon as this returns true.
    if (isOpen) m_Rig.Wait(Rig::TouchGuardSeconds);
    return isOpen;
}

// True means that the tap was sent, not that the game acted on it; callers wait for the effect
// themselves.
bool Decorator::TapIfInReach(std::string_view query) {
    const auto point = ReachOf(query).point;
    if (point) m_Rig.TapAt(*point);
    return point.has_value();
}

bool Decorator::EnterDecorationPhase() {
    if (!TapIfInReach("toDeco")) return false;
    // The list's text is awaited too, because TakeFromList gives up at once when it is not shown.
    const bool isOpen = Await([] { return BoardPlay::IsDecorating() && IsTextShown("もちもの"); }, WorkPatience);
    if (isOpen) m_Rig.Wait(1);
    return isOpen;
}

void Decorator::LeaveDecorationPhase() {
    Await(
        [this] {
            if (!BoardPlay::IsDecorating()) return true;
            // Tapped again on later passes until the phase ends, but held back while a dialog is
            // in front.
            if (m_Rig.ReadyDialog() == MenuDialogId::None) TapIfInReach("toBoard");
            m_Rig.Wait(Rig::TouchGuardSeconds);
            return false;
        },
        WorkPatience);
}

bool Decorator::TakeFromList() {
    if (!IsTextShown("もちもの")) return false;
    for (const Ref<Object>& cell : FindAll("DecoPartsItem")) {
        const auto point = ReachOf(*cell).point;
        if (!point) continue;
        m_Rig.TapAt(*point);
        // Only the first cell in reach is tried. Success needs both the menu and an active cursor,
        // since the placement that follows reads the cursor's decoration.
        return AwaitDialog(MenuDialogId::LayoutMenu) && Await([] { return Field().IsActivateDecoCursol(); }, 5);
    }
    return false;
}

void Decorator::LookAtLandOf(AreaDefs::Region region) {
    std::vector<App::Vector2i> stations;
    for (const GridPanel* station : Field().SearchAllStationGrids()) {
        const App::Vector2i cell = station->Cell();
        if (Field().GetRegion(cell.x, cell.y) == region) stations.push_back(cell);
    }
    // Leaves the camera where it is when the region has no station, and keeps the modulo below
    // from dividing by zero.
    if (stations.empty()) return;
    const App::Vector2i cell = stations[m_Random() % stations.size()];
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    m_Rig.Wait(Rig::TouchGuardSeconds);
}

void Decorator::PutWhileLandIsFound(AreaDefs::Region region) {
    for (int placement = 0; placement < MostPlacementsAtOnce && IsLayoutMenuOpen(); ++placement) {
        // Read before the put, because the cursor moves on to the next copy afterwards and would
        // name a different decoration.
        const int uniqueId = Field().Cursol()->CurrentUniqueId();
        m_Play.MoveCursorOntoFreeLand();
        // Non stands for no preference, so any land passes; otherwise the cursor must have come to
        // rest in the wanted region.
        const bool isInRegion = region == AreaDefs::Region::Non || Field().DecoCursolRegion() == region;
        if (!isInRegion || !Field().IsDecoBuilt() || !TapIfInReach("put")) return;
        // Done when this very copy is recorded as placed and the field no longer waits. If that
        // takes too long, no further copy is tried.
        const bool isPlaced = Await(
            [uniqueId] {
                const auto placed = MyItems().GetDecopartsData(uniqueId);
                return placed && placed->IsPlaced() && !Field().BuiltWait();
            },
            WorkPatience);
        if (!isPlaced) return;
        // The next stored copy follows on the cursor; after the last one the menu closes.
        m_Rig.Wait(1);
    }
}

// Does nothing when the menu is not open, so callers can use it on paths where the menu may have
// closed by itself.
void Decorator::CloseLayoutMenu() {
    if (IsLayoutMenuOpen()) {
        TapIfInReach("MenuDialogLayoutMenu/body/buttons/close");
        Await([] { return !IsLayoutMenuOpen(); }, DialogPatience);
        m_Rig.Wait(Rig::TouchGuardSeconds);
    }
}

void Decorator::TapCell(App::Vector2i cell) {
    // The list covers the land below it while it is open.
    if (IsTextShown("配置中を見る")) {
        TapIfInReach("toggle");
        m_Rig.Wait(Rig::TouchGuardSeconds);
    }
    // The camera has to arrive before ScreenOfCell is asked, or the tap would go to where the cell
    // was on the old view.
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    m_Rig.Wait(Rig::TouchGuardSeconds);
    m_Rig.TapAt(ScreenOfCell(cell));
}

bool Decorator::OpenMenuOf(const UserDecopartsData& decoration) {
    TapCell(decoration.Position);
    return AwaitDialog(MenuDialogId::LayoutMenu);
}

bool Decorator::Put() {
    if (!TapIfInReach("put")) return false;
    // The field's existence is tested first, as the game may leave the board during the wait. The
    // result below tells that put was tapped, not that the placement succeeded.
    Await([] { return !FieldMapController::isExist() || !Field().BuiltWait(); }, WorkPatience);
    return true;
}

// Goes through the whole list and keeps the last decoration that fits: placed, with an unused copy
// of the same master, and below its top level. At level 4 of 5 it can rise, at 5 of 5 it cannot.
void Decorator::Strengthen() {
    std::shared_ptr<UserDecopartsData> base;
    for (const auto& decoration : MyItems().GetDecopartsDataAllList()) {
        const bool hasMaterial = MyItems().GetUnusedDecoPartsNum(decoration->MasterId) > 0;
        const auto* master = decoration->MasterData();
        const bool canRise = master && decoration->Level < master->MaxLevel;
        if (decoration->IsPlaced() && hasMaterial && canRise) base = decoration;
    }
    if (!base) return;
    if (!OpenMenuOf(*base) || !TapIfInReach("levelUp")) return CloseLayoutMenu();
    if (AwaitDialog(MenuDialogId::DecoPartsStrength) && TapIfInReach("DecoPartsItem")) {
        m_Rig.Wait(Rig::TouchGuardSeconds);
        if (TapIfInReach("強化する") && AwaitDialog(MenuDialogId::DecoPartsStrengthCheck)) {
            TapIfInReach("yes");
            // Waits for the strengthening window to come to the front again, so that the back key
            // below is meant for it and not for the check dialog.
            AwaitDialog(MenuDialogId::DecoPartsStrength);
        }
    }
    // Pressed only with the strengthening window in front; the layout menu behind it is then
    // awaited and closed by its own button.
    if (m_Rig.ReadyDialog() == MenuDialogId::DecoPartsStrength) m_Rig.PressKey(Key::Back);
    Await([this] { return m_Rig.ReadyDialog() == MenuDialogId::LayoutMenu; }, DialogPatience);
    CloseLayoutMenu();
}
