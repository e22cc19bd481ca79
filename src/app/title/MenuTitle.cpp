/*
 * Runs the title screen and the chain of awaited calls behind its start button. Both press
 * handlers lead to GameStartFlow, where each stage must succeed before the next begins, and
 * OnUpdate advances the content loader that UpdateContent waits for. Opening is held back until
 * TitleMain has reached its MAIN step.
 */
#include "app/title/MenuTitle.h"

#include "app/platform/AchievementManager.h"
#include "app/platform/PackageInfo.h"
#include "app/title/FirstRun.h"
#include "app/title/TitleMain.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "net/content/AbDownloadWindow.h"
#include "net/login/StartChecks.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(MenuTitle, MenuBehaviour) {
    FIELD(m_bundleVersion);
    FIELD(m_userID);
    FIELD(m_PushStartButton);
    HANDLER(OnPushStart);
    HANDLER(OnPushDownStartGame);
    HANDLER(OnPushGoogleButton);
}

namespace {

RoutineOf<bool> LogIn() {
    using enum UserDataManager::UserDataAPIState;
    MyData().LoadFromAPIPreMaster();
    // ERROR has to end the wait as well as SUCCESS, or a failed load would leave the flow hanging
    // with the button disabled.
    co_await Until([] {
        const auto state = MyData().GetStateFromAPIPreMaster();
        return state == SUCCESS || state == ERROR;
    });
    co_return MyData().GetStateFromAPIPreMaster() == SUCCESS;
}

void LeaveTitle() {
    MenuSysManager::Instance()->GetIndicator()->Show(MenuIndicator::Types::Loading);
    SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    // A player who has not yet been shown the movie goes there first, the others straight to the
    // game scene.
    MenuManager::Instance()->NextMenu(MyData().IsMovieDisplayed ? MenuId::GameScene : MenuId::MovieScene);
    MyProfile().m_IsNowLogin = true;
}

} // namespace

// The screen needs its texts and the user's data, which the scene's first steps load.
bool MenuTitle::IsOpenStart() {
    return TitleMain::Instance()->GetStep() >= TitleMain::MAIN;
}

void MenuTitle::Open() {
    MenuBehaviour::Open();
    DispInfo();
}

void MenuTitle::OnUpdate() {
    if (m_Loader) m_Loader->Update();
}

void MenuTitle::OnPushStart() {
    StartRoutine(GameStartFlow());
}

void MenuTitle::OnPushDownStartGame() {
    SoundUtil::PlaySE("SE_sys_decide_L");
    OnPushStart();
}

void MenuTitle::OnPushGoogleButton() {
    Log(LogLevel::Info, AchievementManager::IsActive() ? "Achievements: signed in" : "Achievements: signed out");
}

void MenuTitle::DispInfo() {
    const std::string& id = MyProfile().m_UserDisplayID;
    m_bundleVersion->SetText(PackageInfo::version());
    m_userID->SetText(id.empty() ? "" : "ID:" + id);
}

Routine MenuTitle::GameStartFlow() {
    // Blocks a second press, which would start another flow beside this one.
    m_PushStartButton->interactable = false;
    // Each early co_return below destroys the guard, which enables the button again. The lambda
    // holds its own reference to the button and does not need the screen.
    Guard giveUp = Finally([button = m_PushStartButton] { button->interactable = true; });

    if (!co_await Call<NetworkRequestAccessCheck>()) co_return;
    if (!co_await Call<NetworkRequestMaintenanceCheck>()) co_return;
    if (!MyData().IsRegisted && !co_await FirstRun::AskForAgreement()) co_return;
    AchievementManager::SignIn();
    // Comes before Register, whose outfit dialog needs current content.
    co_await UpdateContent();
    if (!MyData().IsRegisted && !co_await FirstRun::Register()) co_return;
    if (!co_await LogIn()) co_return;

    // From here on the start has succeeded: the button stays disabled while the next screen is
    // being opened.
    giveUp.Dismiss();
    LeaveTitle();
}

Routine MenuTitle::UpdateContent() {
    if (m_Loader) co_return;
    m_Loader.emplace();
    co_await Until([this] { return m_Loader->IsLoadEnd(); });
    if (m_Loader->IsNeedDownloadFinishAnimation()) co_await Seconds(AbDownloadWindow::FinishSeconds);
}
