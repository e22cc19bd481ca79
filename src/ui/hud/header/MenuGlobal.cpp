/*
 * Opens and closes an animated panel of buttons and starts the flow behind each one. Two flags
 * steer it: m_IsPlaying covers a panel animation, m_IsButtonProcessing a flow begun by a tap. Most
 * handlers pass AcceptTap and then Follow, which starts the closing and runs the flow inside
 * Process, where the second flag is held to its end. Separately, Update runs a countdown that
 * brings in the links and the rotation banner.
 */
#include "ui/hud/header/MenuGlobal.h"

#include "board/items/BoardItemManager.h"
#include "board/scene/GameSceneController.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PhaseController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "social/SocialWindows.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/HudWindows.h"
#include "ui/hud/header/GlobalMenuButton.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float LinkDelaySeconds = 2;

void CloseLayoutMenu() {
    MenuDialogManager::Instance()->CloseDialog(MenuDialogId::LayoutMenu);
}

} // namespace

DESCRIBE(MenuGlobal, Component) {
    FIELD(m_AnimRoot);
    FIELD(m_OpenButton);
    FIELD(m_OpenButtonNortice);
    FIELD(m_MissionButton);
    FIELD(m_Links);
    FIELD(m_ButtonRoot);
    FIELD(m_PhotoButton);
    HANDLER(OnOpenButton);
    HANDLER(OnMissionListButton);
    HANDLER(OnCordeButton);
    HANDLER(OnGachaButton);
    HANDLER(OnGachaLinkButton);
    HANDLER(OnShopButton);
    HANDLER(OnShopLinkButton);
    HANDLER(OnFriendButton);
    HANDLER(OnPresentBoxButton);
    HANDLER(OnNewsButton);
    HANDLER(OnOtherButton);
    HANDLER(OnCaptureButton);
}

void MenuGlobal::OpenMenu() {
    if (!m_IsButtonProcessing && !m_IsOpen && !m_IsPlaying) StartRoutine(Opening());
}

void MenuGlobal::CloseMenu() {
    // An opening under way counts too: Closing waits for its end and then shuts the panel.
    if (m_IsOpen || m_IsPlaying) StartRoutine(Closing());
}

Routine MenuGlobal::Opening() {
    const auto playing = Hold(m_IsPlaying);
    // The photo button works in the Sugoroku phase alone, and is set anew at each opening.
    m_PhotoButton->interactable =
        GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Sugoroku;
    GameMenuController::Instance()->CloseDecoPartsList();
    HudTutorial::ReportTap(TutorialDefs::TapTiming::TapGlobalMenu);
    co_await MenuUtility::PlayAnimation(m_AnimRoot, "MenuGlobal_Open");
    m_IsOpen = true;
}

Routine MenuGlobal::Closing() {
    co_await While(m_IsPlaying);
    // The animation just waited for may itself have been a closing; then nothing is left to do.
    if (!m_IsOpen) co_return;
    const auto playing = Hold(m_IsPlaying);
    co_await MenuUtility::PlayAnimation(m_AnimRoot, "MenuGlobal_Close");
    m_IsOpen = false;
}

void MenuGlobal::SetNoticeMarkVisible(MenuDefs::GlobalMenuType type, bool isVisible) {
    for (const auto& button : GetObject().GetAllInChildren<GlobalMenuButton>(Search::IncludeInactive)) {
        if (button->Type() == type) button->SetNoticeMarkVisible(isVisible);
    }
    // Searched under m_ButtonRoot rather than the whole menu, so a mark elsewhere does not light
    // the open button. Inactive buttons count too, since IsNoticeMarkVisible asks for the mark's
    // own state.
    const auto panelButtons = m_ButtonRoot->GetAllInChildren<GlobalMenuButton>(Search::IncludeInactive);
    m_OpenButtonNortice->SetActive(
        std::ranges::any_of(panelButtons, [](const auto& button) { return button->IsNoticeMarkVisible(); }));
}

void MenuGlobal::SetInteractable(bool isActive) {
    m_OpenButton->interactable = isActive;
    m_MissionButton->SetInteractable(isActive);
    for (const auto& link : m_Links) {
        link->SetInteractable(isActive);
    }
}

void MenuGlobal::SetVisibleLinks(bool isVisible) {
    if (HudTutorial::IsUnfinished()) return;
    // Hiding also cancels a pending countdown, which would bring the links back.
    if (!isVisible) m_IsDispLinkCountDown = false;
    for (const auto& link : m_Links) {
        Object& object = link->GetObject();
        // Activated before Play, since a hidden link would fail the test below and stay away.
        if (isVisible) object.SetActive(true);
        if (object.IsActive()) object.Get<Animator>()->Play(isVisible ? MenuDefs::HashOpen : MenuDefs::HashClose);
    }
}

void MenuGlobal::SetVisibleLinksDelay(bool isVisible) {
    if (HudTutorial::IsUnfinished()) return;
    m_DispLinkTimer = LinkDelaySeconds;
    m_IsDispLinkCountDown = isVisible;
    // Showing waits for Update; hiding happens now.
    if (!isVisible) SetVisibleLinks(false);
}

std::vector<Ref<Object>> MenuGlobal::ButtonsOverTheBoard() const {
    std::vector<Ref<Object>> buttons;
    if (m_OpenButton) buttons.emplace_back(m_OpenButton->GetObject());
    if (m_MissionButton) buttons.emplace_back(m_MissionButton->GetObject());
    for (const Ref<GlobalMenuButton>& link : m_Links) {
        if (link) buttons.emplace_back(link->GetObject());
    }
    return buttons;
}

void MenuGlobal::Update() {
    if (!m_IsDispLinkCountDown) return;
    m_DispLinkTimer -= Time::Delta();
    if (m_DispLinkTimer > 0) return;
    // Cleared, or every later frame would play the links' opening again.
    m_IsDispLinkCountDown = false;
    SetVisibleLinks(true);
    GameMenuController::Instance()->OpenRotationBanner();
}

void MenuGlobal::OnOpenButton() {
    if (!GameSceneController::AcceptTouch()) return;
    CloseLayoutMenu();
    // During an animation the tap closes the layout menu but leaves the panel alone.
    if (!m_IsPlaying) StartRoutine(m_IsOpen ? Closing() : Opening());
}

void MenuGlobal::OnMissionListButton() {
    if (HudTutorial::WaitsForAnotherTap(TutorialDefs::TapTiming::TapMissionWindow)) return;
    if (!AcceptTap() || !HudWindows::CanShowMissions()) return;
    CloseLayoutMenu();
    HudTutorial::ReportTap(TutorialDefs::TapTiming::TapMissionWindow);
    // Run through Process without Follow: the panel is left as it is, but taps that ask AcceptTap
    // are refused until the flow ends.
    StartRoutine(Process(HudWindows::ShowMissions(MissionDefs::Category::Daily, false)));
}

void MenuGlobal::OnCordeButton() {
    if (AcceptTap()) Follow(HudWindows::OnCordeButtonFlow());
}

void MenuGlobal::OnGachaButton() {
    if (!AcceptTap()) return;
    HudTutorial::ReportTap(TutorialDefs::TapTiming::TapGachaMenu);
    Follow(HudWindows::OpenGachaWindow());
}

void MenuGlobal::OnGachaLinkButton() {
    // While the tutorial is unfinished the link does nothing, though the panel's button for the
    // same window still works.
    if (AcceptTap() && !HudTutorial::IsUnfinished()) Follow(HudWindows::OpenGachaWindow());
}

void MenuGlobal::OnShopButton() {
    if (AcceptTap()) Follow(HudWindows::OpenShopWindow(ShopTopWindow::ShopSelect::Osusume));
}

void MenuGlobal::OnShopLinkButton() {
    if (!HudTutorial::IsUnfinished()) OnShopButton();
}

void MenuGlobal::OnFriendButton() {
    if (AcceptTap()) Follow(ShowFriendWindow());
}

void MenuGlobal::OnPresentBoxButton() {
    if (AcceptTap()) Follow(ShowPresentBox());
}

void MenuGlobal::OnNewsButton() {
    if (AcceptTap()) Follow(HudWindows::ShowNews());
}

void MenuGlobal::OnOtherButton() {
    if (AcceptTap()) Follow(HudWindows::ShowOtherMenu());
}

void MenuGlobal::OnCaptureButton() {
    if (AcceptTap()) Follow(EnterPhotoMode());
}

bool MenuGlobal::AcceptTap() const {
    return GameSceneController::AcceptTouch() && !m_IsButtonProcessing;
}

void MenuGlobal::Follow(Routine flow) {
    // Starts the closing without waiting for it, so the flow can begin while the panel is still
    // moving.
    CloseMenu();
    StartRoutine(Process(std::move(flow)));
}

Routine MenuGlobal::Process(Routine flow) {
    // While this is held, AcceptTap and OpenMenu refuse.
    const auto processing = Hold(m_IsButtonProcessing);
    co_await std::move(flow);
}

Routine MenuGlobal::EnterPhotoMode() {
    // Both flags are needed: during an opening m_IsOpen is still false, and the panel must be gone
    // before the photo parts appear.
    co_await Until([this] { return !m_IsOpen && !m_IsPlaying; });
    GameMenuController::Instance()->Phases()->DispCapturePhaseParts();
    BoardItemManager::Instance()->HideDice();
    // Last, because this routine ends with the header.
    MenuManager::Instance()->SetHeaderActive(false);
}
