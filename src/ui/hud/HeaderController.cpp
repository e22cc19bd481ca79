/*
 * Drives the board's top bar and the change between the board phase and the decoration phase.
 * Display calls fan out to the status bar, the happy points, the global menu and the bar of a
 * registered full-screen window. The two phase buttons start routines that lock the hud, change
 * the game's state, play the button animation, and only then swap the visible parts and unlock.
 * The target and decoration buttons work through the camera utility and report to the missions.
 */
#include "ui/hud/HeaderController.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PhaseController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/LimitedEventNotice.h"
#include "foundation/effects/EffectManager.h"
#include "missions/MissionManager.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/MultiEventNotice.h"
#include "ui/hud/StatusBar.h"
#include "ui/hud/header/HappyPointDisplay.h"
#include "ui/hud/header/MenuGlobal.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr int ShowHarvestsMissionId = 7000501;
constexpr int FindPlayerMissionId = 7000512;
// Indexed by the value of DecoDispState, so the order has to match it; a state past the third
// makes at() throw.
constexpr std::array DecoDispSprites{"Button_decoHide_off", "Button_decoHide_off2", "Button_decoHide_on"};

// Passes a fixed count of 1 however often the button is tapped, and does nothing while there is no
// mission manager.
void ReportToMissions(int missionId) {
    if (const auto& missions = MissionManager::Instance()) missions->SetCount_Custom(missionId, 1);
}

} // namespace

DESCRIBE(HeaderController, Component) {
    FIELD(m_Statusbar);
    FIELD(m_PhaseButtonStateMachine);
    FIELD(m_ToDecoButton);
    FIELD(m_ToBoardButton);
    FIELD(m_TargetButton);
    FIELD(m_ShuffleButton);
    FIELD(m_DecoDispButton);
    OPTIONAL_FIELD(m_MultiEventDispButton);
    OPTIONAL_FIELD(m_LimitedEventDispButton);
    OPTIONAL_FIELD(m_MultiEventNotice);
    OPTIONAL_FIELD(m_LimitedEventNotice);
    FIELD(m_GlobalMenu);
    FIELD(m_HappyPoints);
    HANDLER(OnTargetDisplayButton);
    HANDLER(OnDecoPartsDispOnOff);
    HANDLER(OnDistinationShuffle);
    HANDLER(OnChangeToDecoButton);
    HANDLER(OnChangeToBoardButton);
}

void HeaderController::Initialize() {
    m_GlobalMenu->Initialize();
    m_Statusbar->Initialize();
    if (m_MultiEventNotice) m_MultiEventNotice->Initialize();
    if (m_LimitedEventNotice) m_LimitedEventNotice->Initialize();
    m_HappyPoints->Initialize();
}

void HeaderController::SetInteractable(bool isActive) {
    m_Statusbar->SetInteractable(isActive);
    m_GlobalMenu->SetInteractable(isActive);
    // The two event buttons are optional fields, so the entries are checked before use.
    for (const auto& button : {m_TargetButton, m_DecoDispButton, m_ShuffleButton, m_ToDecoButton, m_ToBoardButton,
                               m_MultiEventDispButton, m_LimitedEventDispButton}) {
        if (button) button->interactable = isActive;
    }
}

void HeaderController::BoardPhaseDisplay() {
    m_Statusbar->BoardPhaseDisplay();
    ShowBoardParts(true);
    m_HappyPoints->FollowBoard();
    // Non leaves the region of the happy points alone, so this call only refreshes the counters.
    UpdateUserDataDisplay(AreaDefs::Region::Non);
}

void HeaderController::BuildPhaseDisplay() {
    m_Statusbar->BuildPhaseDisplay();
    ShowBoardParts(false);
}

// Switches what belongs to the board phase alone. The limited event notice is not among these
// parts and is left as it is.
void HeaderController::ShowBoardParts(bool isShown) {
    if (m_MultiEventNotice) m_MultiEventNotice->SetActive(isShown);
    GameMenuController::Instance()->SetActivePlayerMarker(isShown);
    for (const auto& button : {m_ShuffleButton, m_TargetButton, m_DecoDispButton}) {
        button->GetObject().SetActive(isShown);
    }
}

// A full-screen window over the board shows the same counters in its own bar, which then follows them too.
void HeaderController::UpdateUserDataDisplay(AreaDefs::Region targetAreaType) {
    m_Statusbar->UpdateDisplay();
    m_HappyPoints->Refresh(targetAreaType);
    // Empty until a window's bar registers itself through SetFullDialogHeaderReference.
    if (m_FullDialogHeader) m_FullDialogHeader->UpdateContents();
}

std::vector<Ref<Object>> HeaderController::TopRow() const {
    std::vector<Ref<Object>> parts;
    if (m_Statusbar) {
        parts.push_back(m_Statusbar->PlayerStatus());
        parts.push_back(m_Statusbar->ResourceStatus());
    }
    if (m_HappyPoints) parts.emplace_back(m_HappyPoints->GetObject());
    if (m_LimitedEventNotice) parts.emplace_back(m_LimitedEventNotice->GetObject());
    if (m_MultiEventNotice) parts.emplace_back(m_MultiEventNotice->GetObject());
    // The status bar may give empty references for its two parts; they are dropped here, so
    // callers can use the entries unchecked.
    std::erase_if(parts, [](const Ref<Object>& part) { return !part; });
    return parts;
}

std::vector<Ref<Object>> HeaderController::ViewButtons() const {
    std::vector<Ref<Object>> buttons;
    for (const Ref<Button>& button : {m_TargetButton, m_DecoDispButton, m_ShuffleButton}) {
        if (button) buttons.emplace_back(button->GetObject());
    }
    return buttons;
}

void HeaderController::OpenGlobalMenu() {
    m_GlobalMenu->OpenMenu();
}

void HeaderController::CloseGlobalMenu() {
    m_GlobalMenu->CloseMenu();
}

bool HeaderController::IsGlobalMenuOpened() const {
    return m_GlobalMenu->IsOpen();
}

void HeaderController::SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType type, bool isVisible) {
    m_GlobalMenu->SetNoticeMarkVisible(type, isVisible);
}

void HeaderController::OpenAdditionalLinks() {
    m_GlobalMenu->SetVisibleLinks(true);
}

void HeaderController::OpenAdditionalLinksDelay() {
    m_GlobalMenu->SetVisibleLinksDelay(true);
}

void HeaderController::CloseAdditionalLinks() {
    m_GlobalMenu->SetVisibleLinks(false);
}

bool HeaderController::ChangeDispType() {
    // The state is stepped first, because SetDecoDispSw reads it back to choose the sprite; the
    // other way round the button would show the state just left.
    const bool showsHarvests = GameCameraControllerUtil::DecoDispChange();
    SetDecoDispSw();
    return showsHarvests;
}

void HeaderController::SetDecoDispSw() {
    const auto state = static_cast<size_t>(GameCameraControllerUtil::DecoDispState());
    m_DecoDispButton->GetImage()->SetSprite(DecoDispSprites.at(state));
}

// Gives an empty reference if the template or the effect camera is missing, so a caller that uses
// the result has to check it.
Ref<Object> HeaderController::CreateEffect(std::string_view name, Vec3 pos) {
    const auto original = FindTemplate(name);
    const auto effectCamera = GameCameraControllerUtil::GetUIEffectCamera();
    if (!original || !effectCamera) return {};
    const auto headerCamera = MenuManager::Instance()->GetCamera(MenuManager::CanvasType::HeaderAndFooter);
    // The header and the effects are drawn by different cameras. The point goes from the header's
    // world to the screen and from there into the effect camera's world, so that the burst appears
    // over the same spot on the screen.
    const Vec2 place = effectCamera->ScreenToWorldPoint(headerCamera->WorldToScreen(pos));
    const Ref<Object> effect = EffectManager::Instance()->Create(original, true);
    // Only x and y are taken from the conversion; the depth is set to 0.
    effect->SetWorldPosition({place, 0});
    return effect;
}

void HeaderController::OnTargetDisplayButton() {
    GameCameraControllerUtil::GotoCenteringTarget();
    ReportToMissions(FindPlayerMissionId);
}

void HeaderController::OnDecoPartsDispOnOff() {
    // Only the step that brings the harvests into view counts for the mission; steps to the other
    // states report nothing.
    if (ChangeDispType()) ReportToMissions(ShowHarvestsMissionId);
}

void HeaderController::OnDistinationShuffle() {
    BoardMessage::ToController(&ISugorokuDistinationShuffle::OnDistinationShuffle);
}

void HeaderController::OnChangeToDecoButton() {
    // While the tutorial waits for some other tap, this one must neither change the phase nor be
    // reported as a tap.
    if (HudTutorial::WaitsForAnotherTap(TutorialDefs::TapTiming::ChangeToDecoPhase)) return;
    if (GameSceneController::AcceptTouch()) StartRoutine(ChangeToDeco());
}

void HeaderController::OnChangeToBoardButton() {
    if (HudTutorial::WaitsForAnotherTap(TutorialDefs::TapTiming::ChangeToBoardPhase)) return;
    if (GameSceneController::AcceptTouch()) StartRoutine(ChangeToBoard());
}

// Goes to the decoration phase. The game's state changes before the animation, but the hud's parts
// are swapped after it, so the hud stays locked in between to keep taps away from parts that no
// longer fit the state.
Routine HeaderController::ChangeToDeco() {
    const auto hud = GameMenuController::Instance();
    HudTutorial::ReportTap(TutorialDefs::TapTiming::ChangeToDecoPhase);
    hud->SetInteractable(false);
    GameSceneController::Instance()->ChangeStateDecoPartImmediatly();
    CreateButtonEffect(m_PhaseButtonStateMachine->GetObject().WorldPosition());
    co_await MenuUtility::PlayAnimation(m_PhaseButtonStateMachine, "PhaseChangeButtons_toDeco");

    hud->Phases()->DispDecoPhaseParts();
    // Sets the sprite from the current state again, in case the change of phase has altered it.
    SetDecoDispSw();
    hud->SetInteractable(true);
    // Reported once the hud is unlocked, so that anything the tutorial turns off in answer is not
    // turned on again by the unlock.
    HudTutorial::ReportMoment(TutorialDefs::TimingType::ChangeDecoPhase);
    // The links and the banner are put away while decorating; ChangeToBoard brings both back.
    CloseAdditionalLinks();
    hud->CloseRotationBanner();
}

// Goes back to the board phase in the same order as ChangeToDeco: lock, state, animation, parts,
// unlock, report. What differs is that it first clears away the menus that may be open.
Routine HeaderController::ChangeToBoard() {
    const auto hud = GameMenuController::Instance();
    HudTutorial::ReportTap(TutorialDefs::TapTiming::ChangeToBoardPhase);
    // The layout menu and the global menu are closed before the state changes, so that neither
    // stays open over the board.
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::LayoutMenu);
    hud->SetInteractable(false);
    CloseGlobalMenu();
    GameSceneController::Instance()->ChangeStateSugorokuPartImmediatly();
    CreateButtonEffect(m_PhaseButtonStateMachine->GetObject().WorldPosition());
    co_await MenuUtility::PlayAnimation(m_PhaseButtonStateMachine, "PhaseChangeButtons_toBord");

    // Runs only after the animation has ended, and before the unlock, so the board's parts are in
    // place by the time they can be tapped.
    hud->Phases()->DispBoardPhaseParts();
    SetDecoDispSw();
    hud->SetInteractable(true);
    HudTutorial::ReportMoment(TutorialDefs::TimingType::ChangeBoardPhase);
    // Undoes the closing at the end of ChangeToDeco; a part put away there needs its counterpart
    // here.
    OpenAdditionalLinks();
    hud->OpenRotationBanner();
}
