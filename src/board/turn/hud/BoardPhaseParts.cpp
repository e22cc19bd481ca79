/*
 * Runs the footer of the board phase and turns presses of the roll button into messages for the
 * dice. A press starts the spin, a release either throws or cancels it, and moving off the button
 * cancels it. Two flags carry this between the handlers: m_IsDiceRolling keeps a press from
 * starting twice, and m_CanDiceRoll tells the release that there is a spin to settle. Update also
 * takes up a press that came too early, and refreshes the numbers and the screen points that other
 * controllers read.
 */
#include "board/turn/hud/BoardPhaseParts.h"

#include "board/items/BoardItemManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/dice/DiceShotManager.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/GaugeController.h"
#include "board/turn/hud/RollButton.h"
#include "board/turn/hud/StaminaRefill.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/ItemIconDisplay.h"

DESCRIBE(BoardPhaseParts, Component) {
    FIELD(m_StaminaNumText);
    FIELD(m_StaminaMaxNumText);
    FIELD(m_StaminaAnimator);
    FIELD(m_TimeToNextDiceText);
    FIELD(m_StaminaGage);
    FIELD(m_UseDiceNumObject);
    FIELD(m_DiceRollButton);
    FIELD(m_ItemButton);
    FIELD(m_SutaminaButton);
    FIELD(m_MyItemIcon);
    FIELD(m_LuckeyItemIcon);
    FIELD(m_RosamelItemIcon);
    HANDLER(OnRollButtonPressStart);
    HANDLER(OnMoveOut);
    HANDLER(OnRollButtonClick);
    HANDLER(OnUseItemButton);
    HANDLER(OnDiceRecoveryButton);
}

namespace {

bool IsWaitingForRoll() {
    return GameSugorokuPartController::Instance()->state() == GameSugorokuPartController::State::WaitDice;
}

Vec3 ScreenPointOf(const Component& control) {
    return {ScreenRect(control.GetObject()).Center(), 0};
}

void ShowEffect(ItemIconDisplay& icon, BoardItemManager::ItemUserType user) {
    const auto& items = BoardItemManager::Instance();
    const int itemId = items->GetEffectItemIdFromUser(user);
    // The turns left are looked up by the item in force, so the id has to be fetched first.
    icon.Setup(itemId, items->LeftTurnItem(itemId));
    icon.UpdateDataDisplay();
}

} // namespace

void BoardPhaseParts::Initialize() {
    MenuResideObject::Initialize();
    PublishScreenPoints();
    // Bound as a function, not stored as a point, because the place depends on which icons are
    // showing when it is asked for.
    GameMenuController::Instance()->RosamelItemPos2D = {this, &BoardPhaseParts::RosamelItemPos2D};
    m_UseDiceNumObject->SetActive(false);
    // The gauge spans one recovery period, the same value that DispDataUpdate passes for a full
    // gauge.
    m_StaminaGage->Initialize(UserProfileData::NUMMOVE_RECOVERY_SECONDS);
    for (const auto& icon : {m_MyItemIcon, m_LuckeyItemIcon, m_RosamelItemIcon}) {
        icon->Setup(0, 0);
    }
    DispDataUpdate();
    // Set last, so that Update leaves the parts alone until they are ready.
    m_IsActive = true;
}

void BoardPhaseParts::Update() {
    if (!m_IsActive) return;
    TakeUpHeldRoll();
    DispDataUpdate();
    PublishScreenPoints(); // The window may have changed its size.
}

void BoardPhaseParts::PublishScreenPoints() {
    // The dice manager may be absent, in which case its point is simply not set.
    if (const auto& dice = DiceShotManager::Instance()) dice->DiceDispPos2D = ScreenPointOf(*m_DiceRollButton);
    GameMenuController::Instance()->MyItemPos2D = ScreenPointOf(*m_MyItemIcon);
}

void BoardPhaseParts::DispDataUpdate() {
    const UserProfileData& profile = MyProfile();
    m_StaminaNumText->SetText(std::to_string(profile.NumMove()));
    m_StaminaMaxNumText->SetText("/" + std::to_string(profile.m_MaxMove));
    m_TimeToNextDiceText->SetText(profile.NumMoveRecoveryRemainTimeToString());
    // Above the maximum the gauge gets the whole period and stands full; otherwise it gets the
    // seconds from the profile.
    m_StaminaGage->DispDataUpdate(profile.NumMoveIsOverMax() ? UserProfileData::NUMMOVE_RECOVERY_SECONDS
                                                             : profile.NumMoveUpdateSeconds());
}

void BoardPhaseParts::SetInteractable(bool isActive) {
    const auto& items = BoardItemManager::Instance();
    m_DiceRollButton->interactable = isActive;
    m_SutaminaButton->interactable = isActive;
    // An effect that forbids board items keeps this button off even when the rest of the footer is
    // enabled. Without an item manager nothing forbids it.
    m_ItemButton->interactable = isActive && !(items && items->IsDisableBoaldItems());
    for (const auto& icon : {m_MyItemIcon, m_LuckeyItemIcon, m_RosamelItemIcon}) {
        icon->SetInteractable(isActive);
    }
}

void BoardPhaseParts::UpdateItemIcon() {
    if (!BoardItemManager::isExist()) return;
    ShowEffect(*m_MyItemIcon, BoardItemManager::ItemUserType::player);
    ShowEffect(*m_LuckeyItemIcon, BoardItemManager::ItemUserType::system);
    ShowEffect(*m_RosamelItemIcon, BoardItemManager::ItemUserType::rosamel);
}

Vec3 BoardPhaseParts::RosamelItemPos2D() {
    const Object& first = m_MyItemIcon->GetObject();
    // Counts the visible icons ahead of the rival's, from 0 to 2. With icons 100 wide, both
    // showing shifts it by 200, one by 100, and with none it takes the first icon's place.
    const int iconsBefore = first.IsActiveSelf() + m_LuckeyItemIcon->GetObject().IsActiveSelf();
    const float shift = static_cast<float>(iconsBefore) * first.Get<RectTransform>()->Size().x;
    m_RosamelItemIcon->GetObject().SetLocalPosition(first.LocalPosition() + Vec3(shift, 0, 0));
    return ScreenPointOf(*m_RosamelItemIcon);
}

void BoardPhaseParts::ExpandStaminaAnimationStart() {
    m_StaminaAnimator->Play(MenuDefs::HashIdle);
}

void BoardPhaseParts::ExpandStaminaAnimationPlay() {
    m_StaminaAnimator->Play("Update");
}

void BoardPhaseParts::OnRollButtonPressStart() {
    // Update may call this every frame while a finger is held, so a press that is already
    // spinning, a disabled button or the wrong state must end it without side effects.
    if (m_IsDiceRolling || !m_DiceRollButton->interactable || !IsWaitingForRoll()) return;
    // Clears whatever an earlier spin left behind before the new one starts.
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnCancel);
    // OnRollButtonClick measures the hold from here, so for a press taken up late the time runs
    // from the start of the spin and not from the touch.
    m_InputStartTime = Time::Now();
    m_CanDiceRoll = true;
    m_IsDiceRolling = true;
    m_StaminaAnimator->Play(MenuDefs::HashLoop);
    m_UseDiceNumObject->SetActive(true);
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnRoll);
}

// A finger that came down on the roll before the board was ready for it spins the dice as soon as it is, so that the
// hold and the release that follow throw them.
void BoardPhaseParts::TakeUpHeldRoll() {
    const auto roll = m_DiceRollButton.As<RollButton>();
    if (roll && roll->IsHeld() && !m_IsDiceRolling) OnRollButtonPressStart();
}

void BoardPhaseParts::StopSpinning() {
    m_CanDiceRoll = false;
    m_UseDiceNumObject->SetActive(false);
    ExpandStaminaAnimationStart();
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnCancel);
}

void BoardPhaseParts::OnMoveOut() {
    m_IsDiceRolling = false;
    // With the button disabled only the press flag falls, and no cancel is sent to the dice.
    if (m_DiceRollButton->interactable) StopSpinning();
}

void BoardPhaseParts::OnRollButtonClick() {
    if (!GameSceneController::AcceptTouch()) return;
    m_IsDiceRolling = false;
    // No spin is open, for instance because moving off the button has already stopped it.
    if (!m_CanDiceRoll) return;
    // The spin ends before the outcome is decided, so each return below leaves the footer at rest.
    // A press of 0.05 seconds gets this far and throws nothing.
    StopSpinning();
    // Checked before the length of the press, so even a brief tap without moves left opens the
    // shortage window.
    if (MyProfile().NumMove() < 1) {
        StartRoutine(StaminaRefill::OpenShortageWindow(StaminaRefill::AfterRefill::ShowMoves));
        return;
    }
    // Without dice nothing would be thrown, and so nothing would give the input back.
    if (Time::Now() - m_InputStartTime <= InputInvalidTime || !DiceShotManager::Instance()->DiceReady()) return;
    // Input is switched off and the menu closed before the dice hear of the shot, so the throw
    // begins with the controls already locked.
    GameMenuController::Instance()->SetInteractable(false);
    GameMenuController::Instance()->CloseGlobalMenu();
    BoardMessage::ToDice(&ISugorokuDiceRequestHandler::OnShot);
    ExpandStaminaAnimationPlay();
}

void BoardPhaseParts::OnUseItemButton() {
    if (!GameSceneController::AcceptTouch()) return;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ItemUse, {this, &BoardPhaseParts::ItemSelected}, {}, false);
}

void BoardPhaseParts::ItemSelected(const DialogValue&) {}

void BoardPhaseParts::OnDiceRecoveryButton() {
    // A touch that is not accepted is dropped here and no ticket is offered.
    if (GameSceneController::AcceptTouch()) StartRoutine(StaminaRefill::OfferTicket());
}
