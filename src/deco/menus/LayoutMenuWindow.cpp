#include "deco/menus/LayoutMenuWindow.h"

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PutCostDisplay.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoPartsDetailWindow.h"
#include "deco/DecoPartsUtility.h"
#include "deco/menus/DecoPartsStrengthenWindow.h"
#include "deco/menus/DecoTutorial.h"
#include "deco/menus/PlacementGuide.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "missions/MissionManager.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(LayoutMenuWindow, MenuDialogBase) {
    FIELD(m_CautionAnimator);
    FIELD(m_PutButton);
    FIELD(m_RollButton);
    FIELD(m_LevelUpButton);
    FIELD(m_RemoveButton);
    FIELD(m_PutCostDisp);
    FIELD(m_TutorialGuide);
    FIELD(m_Body);
    FIELD(m_ReachBelowLeft);
    FIELD(m_ReachAboveRight);
    HANDLER(OnPutButton);
    HANDLER(OnRollButton);
    HANDLER(OnLevelUpButton);
    HANDLER(OnRemoveButton);
    HANDLER(OnInfomationButton);
    HANDLER(OnCloseButton);
    HANDLER(NOne);
    HANDLER(Once);
    HANDLER(Loop);
}

namespace {

/// How far from the cursor the tutorial looks for land where the decoration can stand, in cells.
constexpr int FreeLandReach = 6;
/// The room between the player's figure and the cost that moved aside for it, in pixels: more than the warning that
/// loops while apples are short swells it by.
constexpr float FigureClearance = 12;
/// How far, in units of the menu, the menu may stand from its cursor and still count as beside it.
constexpr float ReachTolerance = 1;

const Ref<FieldMapController>& Field() {
    return FieldMapController::Instance();
}

void CountHappyPoints(int points) {
    if (const auto& missions = MissionManager::Instance()) {
        missions->AddCount_Get(MissionDefs::ItemType::HappyPoint, 0, points);
    }
}

} // namespace

void LayoutMenuWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* param = arg.As<LayoutMenuParam>()) m_CustomParam = *param;
    Setup(m_CustomParam.DecoPartsId, m_CustomParam.DecoUniqueId);
    m_AreaType = Field() ? Field()->DecoCursolRegion() : AreaDefs::Region::Non;
    GameMenuController::Instance()->UpdateHappyPointDisplay(static_cast<int>(m_AreaType));
    m_IsCautionLoop = false;
}

void LayoutMenuWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    const auto& menu = GameMenuController::Instance();
    menu->CloseGlobalMenu();
    m_CloseMyself = false;
    if (m_ButtonRoot) m_ButtonRoot->GetObject().SetActive(false);
    menu->CloseDecoPartsList();
    menu->UpdateLayoutMenuData = {this, &LayoutMenuWindow::Setup};
}

void LayoutMenuWindow::OnShow() {
    MenuDialogBase::OnShow();
    m_PutCostDisp->GetObject().SetActive(true);
    if (m_ButtonRoot) m_ButtonRoot->GetObject().SetActive(true);
    // After the cost display is shown, so that a cost of none hides it again.
    OnUpdate();
}

void LayoutMenuWindow::Setup(int decoId, int decoUniqueId) {
    m_IsPlaying = false;
    const auto* master = Master().GetMasterDecopartsData(decoId);
    // Another decoration brings its own right to be turned.
    if (master && decoId != m_CustomParam.DecoPartsId) m_CustomParam.CanRoll = master->EnableInvert;
    m_RemoveButton->interactable = m_CustomParam.CanRemove;
    m_LevelUpButton->interactable = m_CustomParam.CanRemove;
    m_RollButton->interactable = m_CustomParam.CanRoll;
    m_CustomParam.DecoPartsId = decoId;
    m_CustomParam.DecoUniqueId = decoUniqueId;
    if (Field()) Field()->ActivateDecoCursol(decoId, decoUniqueId, Field()->DecoCursolWorldPosition());
    m_IsReachToBeChecked = true;
    m_IsSetCustomParam = true;
}

// Each frame

void LayoutMenuWindow::OnUpdate() {
    if (!m_IsSetCustomParam || !Field()) return;
    FollowCursor();
    const AreaDefs::Region region = Field()->DecoCursolRegion();
    if (region != m_AreaType) {
        m_AreaType = region;
        GameMenuController::Instance()->UpdateHappyPointDisplay(static_cast<int>(region));
    }
    ShowCost();
    if (DecoTutorial::IsRunning()) GuideTutorial();
}

// A new player does not know that the cursor can be dragged: until the decoration can stand where the cursor is, the
// finger shows the drag onto the nearest land where it can, and then it points at the put button.
void LayoutMenuWindow::GuideTutorial() {
    if (!m_TutorialGuide) return;
    if (m_PutButton->interactable) return m_TutorialGuide->PointAt(ScreenRect(m_PutButton->GetObject()).Center());
    const Vec2 cursor(Field()->DecoCursolPosition());
    const std::optional<App::Vector2i> land = Field()->NearestCellForCursol(FreeLandReach);
    if (!land) return m_TutorialGuide->PointAt(cursor);
    m_TutorialGuide->ShowDrag(cursor, Field()->CellScreenPosition(*land));
}

void LayoutMenuWindow::FollowCursor() {
    // Without a cursor the menu stays where it stands.
    if (!Field()->IsActivateDecoCursol()) return;
    const auto place = ScreenToLocal(GetObject(), Vec2(Field()->DecoCursolPosition()));
    if (!place) return;
    HangCostAside(0);
    HangButtons(Vec2(0));
    PlaceBody(*place);
    if (std::exchange(m_IsReachToBeChecked, false)) BringCursorIntoReach(*place);
    const float aside = CostAsideOfThePlayer();
    if (aside != 0) {
        HangCostAside(aside);
        PlaceBody(*place);
    }
    HangButtons(ButtonsClearOfTheField());
}

void LayoutMenuWindow::PlaceBody(Vec2 cursor) {
    // While the camera is still on its way to the cursor, the menu waits at the edge of the screen.
    if (const auto place = BodyPlaceFor(cursor, LowestAboveDecoList())) m_Body->SetLocalPosition({*place, 0});
}

std::optional<Vec2> LayoutMenuWindow::BodyPlaceFor(Vec2 cursor, float lowestAllowed) const {
    const auto frame = GetObject().Get<RectTransform>();
    if (!frame) return std::nullopt;
    Vec2 lowest = frame->LowerLeft() + m_ReachBelowLeft;
    lowest.y = std::max(lowest.y, lowestAllowed);
    Vec2 highest = frame->UpperRight() - m_ReachAboveRight;
    const float x = std::clamp(cursor.x, lowest.x, std::max(lowest.x, highest.x));
    highest.y = std::min(highest.y, HighestBelowHeader(x));
    const float y = std::clamp(cursor.y, lowest.y, std::max(lowest.y, highest.y));
    return Vec2(x, y);
}

// A decoration taken up where the menu cannot stand beside it, under the header or the footer, would be placed beneath
// the buttons: the board brings it to the middle, as it does one off the screen. The list, open while a copy is chosen,
// makes way for the buttons by itself.
void LayoutMenuWindow::BringCursorIntoReach(Vec2 cursor) const {
    const auto place = BodyPlaceFor(cursor, std::numeric_limits<float>::lowest());
    if (place && glm::distance(*place, cursor) > ReachTolerance) Field()->CenteringDecoCursol();
}

void LayoutMenuWindow::HangCostAside(float aside) {
    if (!m_PutCostDisp) return;
    RectTransform& cost = RectTransform::Of(m_PutCostDisp->GetObject());
    if (!m_CostAboveCursor) m_CostAboveCursor = cost.Position();
    cost.SetPosition(*m_CostAboveCursor + Vec2(aside, 0));
}

// The player's own figure often stands on the road beside the land where a decoration goes, just where the cost hangs
// above the cursor. Then the cost moves aside to the nearer side of the figure that lies on the screen, at the same
// height.
float LayoutMenuWindow::CostAsideOfThePlayer() const {
    if (!m_PutCostDisp) return 0;
    const Rect figure = GameCameraControllerUtil::GetPlayerScreenRect();
    const Rect cost = CostAtRest();
    if (figure.IsEmpty() || !cost.Overlaps(figure)) return 0;
    const float toTheLeft = figure.Min().x - FigureClearance - cost.Max().x;
    const float toTheRight = figure.Max().x + FigureClearance - cost.Min().x;
    const float screenWidth = Service<Screen>().Size().x;
    const bool fitsLeft = cost.Min().x + toTheLeft >= 0;
    const bool fitsRight = cost.Max().x + toTheRight <= screenWidth;
    const bool isLeftNearer = -toTheLeft <= toTheRight;
    float shift = 0;
    if (fitsLeft && (isLeftNearer || !fitsRight)) {
        shift = toTheLeft;
    } else if (fitsRight) {
        shift = toTheRight;
    }
    return ScreenShiftToLocal(shift);
}

// The warnings swell the cost for a moment: without them it would move aside and back while it swells.
Rect LayoutMenuWindow::CostAtRest() const {
    return ScreenRectAtRest(m_PutCostDisp->GetObject());
}

Vec2 LayoutMenuWindow::ScreenMoveToLocal(Vec2 move) const {
    const Vec2 from = LocalToScreen(*m_Body);
    const auto start = ScreenToLocal(*m_Body, from);
    const auto end = ScreenToLocal(*m_Body, from + move);
    return start && end ? *end - *start : Vec2(0);
}

float LayoutMenuWindow::ScreenShiftToLocal(float shift) const {
    return ScreenMoveToLocal({shift, 0}).x;
}

float LayoutMenuWindow::LowestAboveDecoList() const {
    const std::optional<float> listTop = GameMenuController::Instance()->DecoPartsListTop();
    if (!listTop || !m_ButtonRoot) return std::numeric_limits<float>::lowest();
    // The decoration list opened again during a placement keeps its cells in reach: the buttons stay above it, and rise
    // and fall with it.
    const float buttonsBelow = LocalToScreen(*m_Body).y - ScreenRect(m_ButtonRoot->GetObject()).Min().y;
    const auto edge = ScreenToLocal(GetObject(), {0, *listTop + buttonsBelow});
    return edge ? edge->y : std::numeric_limits<float>::lowest();
}

// The cost hangs above the cursor: near the top of the field it would hide the counters or an event's notice.
float LayoutMenuWindow::HighestBelowHeader(float x) const {
    constexpr float Anywhere = std::numeric_limits<float>::max();
    if (!m_PutCostDisp) return Anywhere;
    const Vec2 body = LocalToScreen(*m_Body);
    const Rect cost = ScreenRect(m_PutCostDisp->GetObject());
    const float shift = LocalToScreen(GetObject(), {x, 0}).x - body.x;
    const float costAbove = cost.Max().y - body.y;
    std::optional<float> lowestEdge;
    for (const Rect& part : GameMenuController::Instance()->HeaderTopRow()) {
        const bool isAbove = part.Max().x > cost.Min().x + shift && part.Min().x < cost.Max().x + shift;
        if (isAbove) lowestEdge = std::min(lowestEdge.value_or(part.Min().y), part.Min().y);
    }
    if (!lowestEdge) return Anywhere;
    const auto edge = ScreenToLocal(GetObject(), {0, *lowestEdge - costAbove});
    return edge ? edge->y : Anywhere;
}

void LayoutMenuWindow::ShowCost() {
    const bool canPut = Field()->IsDecoBuilt();
    const int cost = Field()->DecoBuiltCost();
    m_PutCostDisp->SetPutCost(cost);
    m_PutButton->interactable = canPut && cost >= 0;
    m_PutCostDisp->GetObject().SetActive(cost >= 0);
    PlayCaution(cost);
}

void LayoutMenuWindow::PlayCaution(int cost) {
    const bool canPay = MyProfile().m_Apple >= cost;
    if (canPay && cost >= 0 && m_PutCostDisp->BeforePutCost() != m_PutCostDisp->PutCost()) {
        m_CautionAnimator->Play(CautionOnceHash, 0, 0.0f);
        m_IsCautionLoop = false;
    } else if (!canPay && !m_IsCautionLoop) {
        m_CautionAnimator->Play(CautionLoopHash);
        m_IsCautionLoop = true;
    }
}

void LayoutMenuWindow::NOne() {
    m_CautionAnimator->Play("Idle");
}

void LayoutMenuWindow::Once() {
    m_CautionAnimator->Play(CautionOnceHash, 0, 0.0f);
}

void LayoutMenuWindow::Loop() {
    m_CautionAnimator->Play(CautionLoopHash);
}

// Putting

void LayoutMenuWindow::OnPutButton() {
    if (m_IsPlaying) return;
    DecoTutorial::ReportTap(TutorialDefs::TapTiming::TapLayoutBuild);
    if (Field() && Field()->BuiltDeco()) StartRoutine(BuiltWait());
}

Routine LayoutMenuWindow::BuiltWait() {
    if (m_IsPlaying) co_return;
    const Guard busy = Hold(m_IsPlaying);
    const int cost = m_PutCostDisp->PutCost();
    co_await While([] { return Field() && Field()->BuiltWait(); });
    const auto decoration = MyItems().GetDecopartsData(m_CustomParam.DecoUniqueId);
    // A refused placement charges nothing and counts nothing: the field has put everything back.
    if (!decoration || !Field() || !Field()->IsLastRequestSucceeded()) co_return;

    MyProfile().AddApple(-cost);
    if (const auto& missions = MissionManager::Instance())
        missions->AddCount_Use(MissionDefs::ItemType::Apple, 0, cost);
    const auto* master = decoration->MasterData();
    if (!m_CustomParam.CanRemove) CountHappyPoints(DecoPartsUtility::GetHappyPointValue(master, decoration->Level));

    const auto next = MyItems().GetUnusedDecoPartsData(m_CustomParam.DecoPartsId, decoration->Level);
    if (next && m_CustomParam.CanContinue) {
        Setup(m_CustomParam.DecoPartsId, next->UniqueId);
    } else {
        CloseMyself();
    }
    GameMenuController::Instance()->UpdateDecoPartsListDisplay(master, decoration->Level, false, false);
    GameMenuController::Instance()->UpdateDataDisplay();
    DecoTutorial::Play(TutorialDefs::TimingType::BuildDeco);
    co_await NextFrame();
}

void LayoutMenuWindow::OnRollButton() {
    if (m_IsPlaying || DecoTutorial::IsRunning()) return;
    if (Field()) Field()->FlipDeco();
}

// Strengthening, putting away, telling

void LayoutMenuWindow::OnLevelUpButton() {
    if (DecoTutorial::IsRunning()) return;
    const DecoPartsStrengthenWindow::OpenParameter base{.Id = m_CustomParam.DecoPartsId,
                                                        .UniqueId = m_CustomParam.DecoUniqueId};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DecoPartsStrength, {}, DialogParameter::With(base));
}

void LayoutMenuWindow::OnRemoveButton() {
    if (DecoTutorial::IsRunning() || m_IsPlaying) return;
    StartRoutine(AskRemoval());
}

Routine LayoutMenuWindow::AskRemoval() {
    {
        const Guard busy = Hold(m_IsPlaying);
        if (!co_await AskYesNo("", HomeText(MasterTextHomeDefine::DECO_REMOVE_CHECK))) co_return;
        if (!Field() || !Field()->RemoveDeco()) co_return;
    }
    co_await RemoveWait();
}

Routine LayoutMenuWindow::RemoveWait() {
    const Guard busy = Hold(m_IsPlaying);
    co_await While([] { return Field() && Field()->BuiltWait(); });
    if (!Field() || !Field()->IsLastRequestSucceeded()) co_return;
    const auto decoration = MyItems().GetDecopartsData(m_CustomParam.DecoUniqueId);
    const auto* master = decoration ? decoration->MasterData() : nullptr;
    const int level = decoration ? decoration->Level : 1;
    GameMenuController::Instance()->UpdateDataDisplay();
    CountHappyPoints(-DecoPartsUtility::GetHappyPointValue(master, level));
    GameMenuController::Instance()->UpdateDecoPartsListDisplay(master, level, true, false);
    Field()->DeactivateDecoCursol();
    CloseMyself();
}

void LayoutMenuWindow::OnInfomationButton() {
    if (m_IsPlaying || DecoTutorial::IsRunning()) return;
    StartRoutine(ShowInfomation());
}

Routine LayoutMenuWindow::ShowInfomation() {
    const Guard busy = Hold(m_IsPlaying);
    const DecoPartsDetailWindow::OpenParameter detail{.UniqueId = m_CustomParam.DecoUniqueId, .DispHarvestInfo = true};
    co_await ShowDialog(MenuDialogId::DecoPartsDetial, DialogParameter::With(detail));
}

// Closing

void LayoutMenuWindow::OnCloseButton() {
    if (m_IsPlaying || DecoTutorial::IsRunning()) return;
    m_IsPlaying = true;
    if (Field()) Field()->DeactivateDecoCursol();
    if (const auto decoration = MyItems().GetDecopartsData(m_CustomParam.DecoUniqueId)) {
        GameMenuController::Instance()->UpdateDecoPartsListDisplay(decoration->MasterData(), decoration->Level, false,
                                                                   true);
    }
    CloseMyself();
}

void LayoutMenuWindow::CloseMyself() {
    m_CloseMyself = true;
    CloseSelf();
}

DialogValue LayoutMenuWindow::Close() {
    MenuDialogBase::Close();
    const auto& menu = GameMenuController::Instance();
    if (!m_CustomParam.CanRemove && m_CloseMyself) menu->OpenDecoPartsList();
    menu->UpdateLayoutMenuData = {};
    if (Field()) Field()->DeactivateDecoCursol();
    return {};
}
