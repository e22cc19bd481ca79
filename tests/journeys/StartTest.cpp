/*
 * Follows the way from launch to board: registration, the terms, the name, maintenance, content
 * downloads and the birth dialog. Tests of a first run go through the terms and the name dialog,
 * while the others begin with LaunchPrepared and tap start. Faults set on the test server damage,
 * delay or replace single answers. The count of calls to a path then shows what was asked for
 * again and what was not.
 */
#include "app/SceneLoader.h"
#include "app/dialogs/BirthInputWindow.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/io/Files.h"
#include "engine/ui/controls/TextField.h"
#include "net/NetWorkError.h"
#include "net/NetworkManager.h"
#include "net/content/AssetBundleAddress.h"
#include "net/content/AssetBundleDownload.h"
#include "server/core/Game.h"
#include "tests/support/BuiltContent.h"
#include "tests/support/Journey.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

using Kind = server::Fault::Kind;

// The two paths below are built from this one at program start, and constants in one file are
// initialized in order, so it must stay above them.
const std::string PackFolder = "/Assets/Android/Assets/object/resource/";
const std::string CityPack = PackFolder + "master_city";
const std::string TipsPack = PackFolder + "master_text_tips";

class Start : public Journey {
protected:
    // Returns as soon as the scene's name matches and waits for nothing inside the scene.
    void WaitForSwitchTo(std::string_view scene) {
        WaitUntil(scene, [scene] { return World::Current().SceneName() == scene; });
    }

    // Works only while the terms are still to be accepted, as on a first run or after a failed
    // registration.
    void ReachNameDialog() {
        Launch();
        WaitForScene("TitleScene");
        Tap("start");
        Tap("同意する");
        WaitForDialog(MenuDialogId::NameSetting);
    }

    void TypeName(const std::string& name) {
        Tap("name");
        Type(name);
        PressKey(Key::Enter);
    }

    static std::string NameInField() { return FindComponent<TextField>()->GetText(); }
};

TEST_F(Start, AFirstRunRegistersAndTheNextGoesStraightToTheBoard) {
    ReachNameDialog();
    TypeName("たび びと");
    Look("NameTyped");
    Tap("ok");
    WaitForDialog(MenuDialogId::CordeSetting);
    Tap("hair/left");
    Tap("face/right");
    Tap("ok");
    WaitForSwitchTo("MovieScene");
    WaitForSwitchTo("GameScene");
    // The blank typed in the middle of the name is dropped.
    EXPECT_EQ(MyProfile().m_UserName, "たびびと");
    EXPECT_EQ(MyProfile().AvatarWearDefaultGet(), (OutfitParts{6000012, 0, 6000014, 0, 6000001, 6000003}));

    Launch();
    WaitForScene("TitleScene");
    Tap("start");
    EXPECT_TRUE(IsTextShown("ID:" + MyProfile().m_UserDisplayID));
    // The check on MovieScene sits inside the condition, so it runs at each poll and catches the
    // film even if it shows only on the way to the board.
    WaitUntil("the board", [] {
        EXPECT_NE(World::Current().SceneName(), "MovieScene");
        return World::Current().SceneName() == "GameScene";
    });
    // Both counts span the two launches: the second one neither registers again nor fetches the
    // pack again.
    EXPECT_EQ(CallCount("user/entry"), 1);
    EXPECT_EQ(CallCount(CityPack), 1);
}

// Without the new player's record no account is made on the device: the player is told so, and the start button
// takes him through the first run again.
TEST_F(Start, ARegistrationAnsweredWithoutThePlayersRecordIsToldAndCanBeTriedAgain) {
    Server().AddFault({.path = "user/entry",
                       .kind = Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    ReachNameDialog();
    TypeName("たびびと");
    Tap("ok");
    WaitForDialog(MenuDialogId::CordeSetting);
    Tap("ok");
    WaitForDialog(MenuDialogId::Decide);
    Look("RegistrationFailed");
    Tap("OK");
    // The call can outlast the tap on its notice, so the account is looked at only after the
    // network is idle.
    WaitUntil("the end of the call", [] { return !NetworkManager::Instance()->IsBusy(); });
    EXPECT_FALSE(MyData().IsRegisted);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);

    // The fault has to be lifted before the second try, or the record could be left out again.
    Server().ClearFaults();
    Tap("start");
    Tap("同意する");
    WaitForDialog(MenuDialogId::NameSetting);
    TypeName("たびびと");
    Tap("ok");
    WaitForDialog(MenuDialogId::CordeSetting);
    Tap("ok");
    WaitForSwitchTo("GameScene");
    EXPECT_TRUE(MyData().IsRegisted);
    EXPECT_FALSE(MyProfile().m_UserID.empty());
}

TEST_F(Start, RefusingTheTermsStoresNothingAndStartWorksAgain) {
    Launch();
    Wait(2);
    Look("Logo");
    WaitForScene("TitleScene");
    Tap("start");
    Tap("同意しない");
    // The refusal is not remembered as an answer: the second start asks for the terms again, and
    // no pack is fetched before they are accepted.
    Tap("start");
    WaitForDialog(MenuDialogId::CheckPolicy);
    EXPECT_FALSE(MyData().IsRegisted);
    EXPECT_EQ(CallCount(CityPack), 0);
}

TEST_F(Start, ANameIsCutAndCheckedOnce) {
    ReachNameDialog();
    // An ordinary space and a full-width one leave no name, so a notice comes up and its OK leads
    // back to the name dialog.
    TypeName(" \u3000");
    Tap("ok");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::NameSetting);

    TypeName("abcdefghijk😀");
    // The eleven letters stay and the emoji after them goes as a whole. It takes four bytes in
    // UTF-8, so a cut by bytes could leave a broken character.
    EXPECT_EQ(NameInField(), "abcdefghijk");
    // The stalled check is still open when the second tap on ok arrives, which must not send
    // another. Clearing the faults lets the name go through.
    Server().AddFault({.path = "user/name/check", .kind = Kind::Stall});
    Tap("ok");
    Tap("ok");
    Server().ClearFaults();
    WaitUntil("the dialog's end", [this] { return ReadyDialog() != MenuDialogId::NameSetting; });
    EXPECT_EQ(CallCount("user/name/check"), 1);
}

TEST_F(Start, MaintenanceShowsItsNoticeAndStartWorksAgain) {
    LaunchPrepared();
    const int code = static_cast<int>(ErrorStatus::UNDER_MAINTENANCE);
    // Limited to one answer, so the second start finds no maintenance and reaches the board.
    Server().AddFault({.path = "maintenance/check", .value = code, .times = 1});
    Tap("start");
    WaitForDialog(MenuDialogId::Maintenance);
    Tap("ok");
    EXPECT_EQ(CallCount("user/login"), 0);
    Tap("start");
    WaitForSwitchTo("GameScene");
}

// A maintenance announced to end at a time holds the title's start on its notice until then.
TEST_F(Start, AMaintenanceWithAnEndShowsItsNoticeUntilItEnds) {
    LaunchPrepared();
    constexpr int Length = 60;
    server::Time now = 0;
    // The end is set from the server's own clock, which need not agree with the device's.
    Server().Edit([&now](server::Game& game) { now = game.now; });
    Server().SetMaintenanceUntil(now + Length);
    Tap("start");
    WaitForDialog(MenuDialogId::Maintenance);
    Wait(1);
    Look("Maintenance");
    Tap("ok");
    // Half of the 60 seconds leaves the maintenance in force, so start shows the notice again. The
    // second half, with the time already waited, passes the end.
    SkipTime(TimeSpan::FromSeconds(Length / 2));
    Tap("start");
    WaitForDialog(MenuDialogId::Maintenance);
    Tap("ok");
    EXPECT_EQ(CallCount("user/login"), 0);
    SkipTime(TimeSpan::FromSeconds(Length / 2));
    Tap("start");
    WaitForSwitchTo("GameScene");
}

TEST_F(Start, AFailedDownloadIsRetriedForWhatIsMissing) {
    LaunchPrepared();
    Server().AddFault({.path = CityPack, .kind = Kind::HttpStatus, .value = 404, .times = 1});
    Tap("start");
    WaitForDialog(MenuDialogId::Decide);
    // The version stays 0 until the whole download has succeeded, so the next try still knows that
    // something is missing.
    EXPECT_EQ(MyData().LocalAssetBundleVersion, 0);
    Tap("OK");
    WaitForSwitchTo("GameScene");
    // The city pack is asked for twice, the 404 and the retry, while the tips pack that arrived
    // the first time is not fetched again.
    EXPECT_EQ(CallCount(CityPack), 2);
    EXPECT_EQ(CallCount(TipsPack), 1);
    EXPECT_GT(MyData().LocalAssetBundleVersion, 0);
}

TEST_F(Start, ADamagedPackIsFetchedAgainAndNeverReplacedByWrongBytes) {
    LaunchPrepared();
    Tap("start");
    WaitForSwitchTo("GameScene");
    const auto file = AssetBundleAddress::GetInstallAssetBundlePath() / "master_city";
    // Overwrites an installed pack while the local list still names it, so the next start has to
    // notice the bytes themselves.
    ASSERT_TRUE(Files::WriteAtomically(file, "damaged"));

    Launch();
    Server().AddFault({.path = CityPack, .kind = Kind::Answer, .text = "wrong", .times = 1});
    WaitForScene("TitleScene");
    Tap("start");
    WaitForDialog(MenuDialogId::Decide);
    // The wrong answer must not reach the file: the old bytes stay until a good pack takes their
    // place.
    EXPECT_EQ(Files::Read(file), "damaged");
    Tap("OK");
    WaitForSwitchTo("GameScene");
    // Three calls: the first install, the wrong answer and the good one after OK.
    EXPECT_EQ(CallCount(CityPack), 3);
    EXPECT_EQ(CallCount(TipsPack), 1);
}

// The next start compares with the list that the first one wrote.
TEST_F(Start, AnUpdateFetchesAChangedVersionAndDeletesWhatTheServerNoLongerLists) {
    LaunchPrepared();
    Tap("start");
    WaitForSwitchTo("GameScene");
    const auto folder = AssetBundleAddress::GetInstallTargetPath();
    auto local = AssetBundleDownload::AbList::Parse(Files::Read(folder / "ablist.json").value_or(""));
    ASSERT_TRUE(local);
    for (auto& file : local->assetInfos) {
        // One version lower than the server's makes this pack alone look out of date.
        if (file.assetname == "object/resource/master_city") --file.version;
    }
    // The retired pack needs both an entry in the local list and a file on disk, so that its
    // removal can be seen.
    local->assetInfos.push_back({.assetname = "object/resource/retired", .assetPath = "object/resource/retired"});
    ASSERT_TRUE(Files::WriteAtomically(folder / "object/resource/retired", "old"));
    ASSERT_TRUE(Files::WriteAtomically(folder / "ablist.json", ToJson(*local)));

    Launch();
    WaitForScene("TitleScene");
    Tap("start");
    WaitForSwitchTo("GameScene");
    EXPECT_EQ(CallCount(CityPack), 2);
    EXPECT_EQ(CallCount(TipsPack), 1);
    EXPECT_FALSE(Files::Exists(folder / "object/resource/retired"));
}

TEST_F(Start, ABadContentListWritesNothing) {
    const std::string escaping =
        R"({"assetInfos":[{"assetname":"../stolen","assetPath":"object/resource/master_city"}]})";
    LaunchPrepared();
    Tap("start");
    // The three lists are text that is not JSON, JSON without assetInfos, and an entry whose name
    // climbs out of the install folder. Each must end in a notice with no list stored.
    for (const std::string& list : {std::string("<html>"), std::string("{}"), escaping}) {
        Server().ClearFaults();
        Server().AddFault(
            {.path = "/Assets/Android/Assets/AssetBundle/ablist.json", .kind = Kind::Answer, .text = list});
        // In the first round no notice is open yet. Later, OK on the previous notice starts the
        // next try, and the wait keeps that closing notice from being taken for the new one.
        if (ReadyDialog() == MenuDialogId::Decide) Tap("OK");
        Wait(1);
        WaitForDialog(MenuDialogId::Decide);
        EXPECT_FALSE(Files::Exists(AssetBundleAddress::GetInstallTargetPath() / "ablist.json"));
    }
    EXPECT_EQ(CallCount(CityPack), 0);
}

TEST_F(Start, TheHomeSceneLeadsBackToTheTitle) {
    LaunchPrepared();
    SceneLoader::Instance()->SceneLoadAsync(SceneLoader::SceneType::HomeScene);
    WaitForScene("HomeScene");
    Tap("タイトルへ");
    WaitForScene("TitleScene");
    Tap("start");
    WaitForSwitchTo("GameScene");
}

TEST_F(Start, TheBirthDialogNeedsYearAndMonthAndAsksToConfirm) {
    LaunchPrepared();
    // The dialog is opened without going through the board, so the test loads the game's master
    // data itself.
    ASSERT_TRUE(Master().LoadFrom(*OpenBuiltContent(), DataCategory::Game));
    // Declared before the handler that writes to it by reference, so it outlives that handler.
    DialogValue answer;
    const auto keep = MenuDialogManager::OnDialogClose::Unowned([&](const DialogValue& given) { answer = given; });
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::BirthInput, keep);
    Tap("year");
    Wait(1);
    Look("BirthYears");
    Tap("2014");
    Wait(1);
    // With only the year chosen, the register button offers no point to tap.
    EXPECT_FALSE(ReachOf("register").point);
    Tap("month");
    Tap("3");
    Tap("register");
    WaitForDialog(MenuDialogId::YesNo);
    Look("BirthQuestion");
    EXPECT_TRUE(IsTextShown("2014年3月"));
    // Answering no returns to the dialog with year and month kept, so register can be tapped again
    // at once.
    Tap("いいえ");
    Tap("register");
    Tap("はい");
    WaitForNoDialog();

    const auto* birth = answer.As<BirthInputWindow::CloseParameter>();
    ASSERT_TRUE(birth && answer.IsYes());
    EXPECT_EQ(std::pair(birth->BirthYear, birth->BirthMonth), std::pair(2014, 3));
}

} // namespace
