/*
 * Runs the header: it fills the user display, switches its parts on, and leads from the name to
 * the profile window. Initialize decides once whether the map is the player's own, and
 * UpdateDisplay later refreshes the values without repeating that choice.
 */
#include "ui/hud/StatusBar.h"

#include "board/scene/GameSceneController.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "social/profile/ProfileWindow.h"
#include "ui/hud/HudTutorial.h"
#include "ui/hud/ShownPlayer.h"
#include "ui/hud/UserInfoDisplay.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(StatusBar, Component) {
    FIELD(m_UserInfoDisp);
    FIELD(m_UserStatus);
    FIELD(m_ResourceStatus);
    FIELD(m_Buttons);
    HANDLER(OnRenameButton);
}

void StatusBar::Initialize() {
    MenuResideObject::Initialize();
    // A null host means that nobody is being visited.
    const bool isOwnMap = !ShownPlayer::Host();
    m_UserInfoDisp->Setup(isOwnMap);
    if (isOwnMap) return;
    // A visited player's profile comes without currencies, so their counters would only read zero.
    m_UserInfoDisp->SetVisibleDiamondParts(false);
    m_UserInfoDisp->SetVisibleAppleParts(false);
    m_UserInfoDisp->SetVisibleCoinParts(false);
}

void StatusBar::UpdateDisplay() {
    m_UserInfoDisp->DispDataUpdate(false);
}

void StatusBar::BoardPhaseDisplay() {
    // Both groups are only switched on here; the build phase takes the same path.
    m_UserStatus->SetActive(true);
    m_ResourceStatus->SetActive(true);
}

void StatusBar::SetInteractable(bool isActive) {
    for (const auto& button : m_Buttons) {
        button->interactable = isActive;
    }
}

void StatusBar::OnRenameButton() {
    // The tap passes two checks: the scene must accept touches, and OpenProfileWindow then refuses
    // while the tutorial is unfinished.
    if (GameSceneController::AcceptTouch()) OpenProfileWindow();
}

// Without a record of its own, the profile window shows the player's own.
void StatusBar::OpenProfileWindow() {
    if (HudTutorial::IsUnfinished()) return;
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::Profile, {},
                                              DialogParameter::With(ProfileWindow::OpenParameter{}));
}
