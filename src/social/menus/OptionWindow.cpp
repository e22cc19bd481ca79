/*
 * Switches music, sound effects and two notifications, and signs the player in to or out of the
 * games service. Open copies the four settings from the profile; each tap then writes straight to
 * the profile, and the music and effects switches also act on the sound at once. Close compares
 * the profile with the copies and saves only on a difference. The sign-in keeps no state here: its
 * buttons follow what AchievementManager reports.
 */
#include "social/menus/OptionWindow.h"

#include "app/platform/AchievementManager.h"
#include "board/scene/GameSceneController.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundManager.h"
#include "ui/screens/MenuIndicator.h"

DESCRIBE(OptionWindow, MenuDialogBase) {
    FIELD(m_BgmOnButton);
    FIELD(m_BgmOffButton);
    FIELD(m_SeOnButton);
    FIELD(m_SeOffButton);
    FIELD(m_DiceFullOnButton);
    FIELD(m_DiceFullOffButton);
    FIELD(m_MultiNoticeOnButton);
    FIELD(m_MultiNoticeOffButton);
    FIELD(m_GoogleButton);
    FIELD(m_LoginButton);
    FIELD(m_LogoffButton);
    FIELD(m_AchievementButton);
    HANDLER(OnClickBgmButton);
    HANDLER(OnClickSeButton);
    HANDLER(OnClickDiceFullButton);
    HANDLER(OnClickMultiNoticeButton);
    HANDLER(OnClickGooglePlayButton);
    HANDLER(OnClickShowAchievementButton);
}

using SoundControl::SoundManager;

void OptionWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* request = arg.As<OpenParameter>()) m_FullDialogHeader = request->FullDialogHeader;
}

void OptionWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    const UserProfileData& profile = MyProfile();
    // These copies are what Close compares with. They must be taken before the first tap, or a
    // change would pass for the starting state and not be saved.
    m_BgmSettingPrev = profile.GetUserDataBgmSetting();
    m_SeSettingPrev = profile.GetUserDataSeSetting();
    m_PushDiceSettingPrev = profile.GetUserDataPushDiceFullSetting();
    m_PushMultiSettingPrev = profile.GetUserDataPushMultiNoticeSetting();
    ShowSwitch(m_BgmOnButton, m_BgmOffButton, m_BgmSettingPrev);
    ShowSwitch(m_SeOnButton, m_SeOffButton, m_SeSettingPrev);
    ShowSwitch(m_DiceFullOnButton, m_DiceFullOffButton, m_PushDiceSettingPrev);
    ShowSwitch(m_MultiNoticeOnButton, m_MultiNoticeOffButton, m_PushMultiSettingPrev);
    m_GoogleButton->SetActive(true);
    // Without an achievement manager the page shows the login button, as if signed out.
    ShowSignedIn(AchievementManager::isExist() && AchievementManager::IsActive());
}

void OptionWindow::ShowSwitch(const Ref<Object>& on, const Ref<Object>& off, bool isOn) {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

// Login and logoff exclude each other, and the achievements button shows only together with
// logoff.
void OptionWindow::ShowSignedIn(bool isSignedIn) {
    m_LoginButton->SetActive(!isSignedIn);
    m_LogoffButton->SetActive(isSignedIn);
    m_AchievementButton->SetActive(isSignedIn);
}

void OptionWindow::OnClickBgmButton() {
    UserProfileData& profile = MyProfile();
    const bool isOn = !profile.GetUserDataBgmSetting();
    // The profile and the switch change before the sound manager is looked up, so the choice holds
    // even when there is none.
    profile.SetUserDataBgmSetting(isOn);
    ShowSwitch(m_BgmOnButton, m_BgmOffButton, isOn);
    const auto& sound = SoundManager::Instance();
    if (!sound) return;
    if (!isOn) {
        // Off silences more than the music: jingles and voices stop with it.
        sound->SetBgmVolume(0);
        sound->BgmStop();
        sound->JingleStop();
        sound->VoiceStop();
        return;
    }
    sound->LoadBgmVolumeFromSettingData();
    // The stopped track is not resumed. With a board loaded its default music starts again;
    // without one, nothing is started here.
    if (const auto& board = GameSceneController::Instance()) board->ChangetoDefaultBGM();
}

void OptionWindow::OnClickSeButton() {
    UserProfileData& profile = MyProfile();
    const bool isOn = !profile.GetUserDataSeSetting();
    profile.SetUserDataSeSetting(isOn);
    ShowSwitch(m_SeOnButton, m_SeOffButton, isOn);
    const auto& sound = SoundManager::Instance();
    if (!sound) return;
    if (!isOn) {
        sound->SetSeVolume(0);
        sound->SeStop();
        return;
    }
    // The volume has to come back before the tap sound plays, since switching off had set it to 0.
    // The sound lets the player hear that effects are on.
    sound->LoadSeVolumeFromSettingData();
    sound->SePlay("SE_sys_tap");
}

void OptionWindow::OnClickDiceFullButton() {
    UserProfileData& profile = MyProfile();
    profile.SetUserDataPushDiceFullSetting(!profile.GetUserDataPushDiceFullSetting());
    ShowSwitch(m_DiceFullOnButton, m_DiceFullOffButton, profile.GetUserDataPushDiceFullSetting());
}

void OptionWindow::OnClickMultiNoticeButton() {
    UserProfileData& profile = MyProfile();
    profile.SetUserDataPushMultiNoticeSetting(!profile.GetUserDataPushMultiNoticeSetting());
    ShowSwitch(m_MultiNoticeOnButton, m_MultiNoticeOffButton, profile.GetUserDataPushMultiNoticeSetting());
}

void OptionWindow::OnClickGooglePlayButton() {
    if (!AchievementManager::IsActive()) {
        StartRoutine(AchievementSignIn());
        return;
    }
    // Signing out is not waited for; the buttons change at once, unlike in AchievementSignIn.
    AchievementManager::SingOut();
    ShowSignedIn(false);
}

// Waits for the service's answer behind the busy display. The callback only marks that an answer
// came and drops its bool; the buttons then follow IsActive, so a refused sign-in leaves the login
// button up.
Routine OptionWindow::AchievementSignIn() {
    const Guard busy = ShowBusy();
    bool isAnswered = false;
    // The callback writes to a local of this coroutine by reference, so the routine has to stay
    // suspended below until the answer has come.
    AchievementManager::SignIn({this, [&isAnswered](bool) { isAnswered = true; }});
    co_await Until([&isAnswered] { return isAnswered; });
    ShowSignedIn(AchievementManager::IsActive());
}

void OptionWindow::OnClickShowAchievementButton() {
    AchievementManager::ShowAchievements();
}

DialogValue OptionWindow::Close() {
    const UserProfileData& profile = MyProfile();
    // Compares end states, not taps: music switched from on to off and on again equals
    // m_BgmSettingPrev and causes no save.
    const bool isChanged = profile.GetUserDataBgmSetting() != m_BgmSettingPrev ||
                           profile.GetUserDataSeSetting() != m_SeSettingPrev ||
                           profile.GetUserDataPushDiceFullSetting() != m_PushDiceSettingPrev ||
                           profile.GetUserDataPushMultiNoticeSetting() != m_PushMultiSettingPrev;
    if (isChanged && UserDataManager::isExist()) MyData().SaveData();
    return MenuDialogBase::Close();
}
