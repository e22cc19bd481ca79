/*
 * Runs a new player's dialogs and reports each outcome as a bool, so that the caller can stop at
 * the first refusal or failure. Register goes from the name through the outfit to the server, and
 * marks the account as registered on the device last.
 */
#include "app/title/FirstRun.h"

#include "app/dialogs/CheckPolicyWindow.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "net/content/ResourceManager.h"
#include "net/login/AccountCalls.h"
#include "ui/screens/ContentErrorDialog.h"
#include "ui/screens/Dialogs.h"

namespace {

RoutineOf<bool> LoadMasterCordeData() {
    if (!co_await Master().Load(DataCategory::InitCordeSetting)) co_return false;
    const bool isLoaded = co_await ResourceManager::Instance()->LoadPacks(
        ResourceCategory::ObjectInGame,
        {"GameMenuAvatarResource", "GameAvatarCordeResource", "GameAvatarBodyResource"});
    if (!isLoaded) ShowContentErrorDialog();
    co_return isLoaded;
}

RoutineOf<bool> ChooseOutfit() {
    if (!co_await LoadMasterCordeData()) co_return false;
    co_await ShowDialog(MenuDialogId::CordeSetting);
    co_return true;
}

} // namespace

RoutineOf<bool> FirstRun::AskForAgreement() {
    const DialogValue answer = co_await ShowDialog(MenuDialogId::CheckPolicy);
    // A dialog closed with any other kind of value gives no choice here, which counts as a
    // refusal.
    const auto* choice = answer.As<CheckPolicyWindow::CloseParameter>();
    co_return (choice && choice->Agreement);
}

RoutineOf<bool> FirstRun::Register() {
    const DialogValue named = co_await ShowDialog(MenuDialogId::NameSetting);
    // The short circuit keeps the outfit's content from loading when the name was not confirmed.
    if (!named.IsYes() || !co_await ChooseOutfit()) co_return false;

    const auto parts = MyProfile().m_DefaultWears.PartsList();
    const std::vector<int> outfit(parts.begin(), parts.end());
    if (!co_await Call<NetworkRequestInitReg>(MyProfile().m_UserName, outfit)) co_return false;
    // Set after the server has accepted the account, so a failed call leaves nothing registered in
    // the saved data.
    MyData().SetRegist();
    MyData().SaveData();
    co_return true;
}
