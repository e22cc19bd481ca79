#include "board/scene/GameSceneController.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "missions/MissionManager.h"
#include "server/Feature.h"
#include "server/player/Missions.h"
#include "server/player/Neighbours.h"
#include "social/FriendPosDisplay.h"
#include "social/profile/ProfileStatusDisplay.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/FaultWatch.h"
#include "tools/rig/ShownAboveServer.h"
#include "ui/hud/MenuTab.h"
#include "ui/hud/MenuTabController.h"
#include "ui/widgets/MultiButton.h"

namespace {

using server::WishState;

/// The campaign mission of a visit to a friend's map.
constexpr int VisitMission = 7000507;

/// A player with three friends, who wish, may be asked and have answered, and with two requests to approve.
class FriendJourney : public BoardJourney {
protected:
    void SetUp() override {
        StartTurns([this](server::Player& player) {
            const std::vector<int>& others = server::SimulatedPlayers(player.game);
            // Today's wishes of the simulated friends are made already.
            player.State<server::Friendships>() = {.neighbourDay = server::GameDay(player.game.now)};
            for (const int id : others)
                player.game.FindPlayer(id)->State<server::Friendships>() = {};
            const auto befriend = [&](int index, WishState wish) {
                server::Player& other = *player.game.FindPlayer(others[index]);
                server::BefriendBoth(player, other);
                player.State<server::Friendships>().wishes[other.id] = {wish, player.game.now};
                m_Names.push_back(other.State<server::Profile>().name);
            };
            player.State<server::Missions>().held[VisitMission] = {.mission_id = VisitMission};
            befriend(0, WishState::FriendAsks);
            befriend(1, WishState::CanAsk);
            befriend(2, WishState::DiceArrived);
            for (const int index : {3, 4}) {
                player.State<server::Friendships>().received[others[index]] = player.game.now;
                player.game.FindPlayer(others[index])->State<server::Friendships>().sent[player.id] = player.game.now;
            }
            m_Stranger = player.game.FindPlayer(others[5])->State<server::Profile>().displayId;
        });
        Tap("メニュー");
        Tap("friends");
        WaitForDialog(MenuDialogId::FriendListFull);
    }

    void Search(const std::string& text) {
        Tap("field");
        for (int stroke = 0; stroke < 20; ++stroke)
            PressKey(Key::Backspace);
        Type(text);
        PressKey(Key::Enter);
        Tap("検索");
    }

    static Ref<MenuTab> TabAt(int index) { return FindComponents<MenuTab>().at(index); }
    static std::string TabPicture(int index) { return TabAt(index)->GetObject().Get<Image>()->sprite->Name(); }

    std::vector<std::string> m_Names;
    std::string m_Stranger;
};

TEST_F(FriendJourney, CountsWhatWaitsAndAnswersWishes) {
    Wait(0.5f);
    Look("FriendListFriends");
    EXPECT_EQ(MyProfile().m_NotificationFlag[static_cast<size_t>(MenuDefs::GlobalMenuType::Friend)], 3);
    EXPECT_TRUE(TabAt(0)->HaveNotice());
    EXPECT_TRUE(TabAt(1)->HaveNotice());
    EXPECT_FALSE(TabAt(2)->HaveNotice());
    EXPECT_TRUE(IsTextShown("今日のおねだり あと5回"));

    Tap("おねだりする");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("はい");
    WaitUntil("the wish", [] { return IsTextShown("おねだり中"); });
    EXPECT_EQ(CallCount("friend/wish/request"), 1);
    EXPECT_TRUE(IsTextShown("今日のおねだり あと4回"));

    Tap("おねだりに応える");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("おねだり承諾"));
    Tap("OK");

    // The stamina is full, so the dice wait.
    Tap("サイコロを受け取る");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("サイコロを受け取れません"));
    Tap("OK");
    EXPECT_EQ(CallCount("friend/wish/get/dice"), 0);
}

// The server has given the dice whenever it answers with success: an answer that leaves out the player's record says
// nothing against it. The dice are collected, and the button no longer offers them.
TEST_F(FriendJourney, DiceCollectedWithoutThePlayersRecordAreCollected) {
    EditAccount([](server::Player& player) { server::MovesOf(player).count = 3; });
    MyProfile().SetNumMove(3);
    Server().AddFault({.path = "friend/wish/get/dice",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    Tap("サイコロを受け取る");
    WaitUntil("the collection",
              [this] { return CallCount("friend/wish/get/dice") == 1 && !IsTextShown("サイコロを受け取る"); });
    EXPECT_EQ(ReadyDialog(), MenuDialogId::FriendListFull);
    EditAccount([](server::Player& player) { EXPECT_THAT(ShownAboveServer(player), testing::IsEmpty()); });
}

TEST_F(FriendJourney, ApprovesAtOnceAndDeniesOnlyWhenSure) {
    Tap("承認待ち");
    Wait(0.5f);
    EXPECT_EQ(TabPicture(1), MenuTabController::ActiveTabImageName);
    EXPECT_EQ(TabPicture(0), MenuTabController::InactiveTabImageName);
    Tap("拒否");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("いいえ");
    WaitForDialog(MenuDialogId::FriendListFull);
    EXPECT_EQ(CallCount("friend/request/refusal"), 0);

    const int fetches = CallCount("friend/list");
    Tap("承認");
    WaitUntil("the new list", [&] { return CallCount("friend/list") > fetches; });
    Wait(0.5f);
    EXPECT_EQ(CallCount("friend/request/accept"), 1);
    EXPECT_TRUE(TabAt(1)->HaveNotice()) << "the other request still waits";
    Tap("フレンド");
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("フレンド 4/50人"));
    EXPECT_TRUE(TabAt(1)->HaveNotice()) << "the other request still waits";
}

TEST_F(FriendJourney, SearchesByDisplayIdAndAsksFromTheProfile) {
    Tap("ID検索");
    Tap("検索");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("IDを入力してください"));
    Tap("OK");

    Search(MyProfile().m_UserDisplayID);
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("自分のIDです。"));
    Tap("OK");

    {
        // The server's answer for an unknown id has a text of its own.
        const CollectedWarnings warnings;
        Search("123");
        WaitForDialog(MenuDialogId::Decide);
        EXPECT_THAT(warnings.lines, testing::Each(testing::Not(testing::HasSubstr("GetMasterTextData Not Data"))));
    }
    EXPECT_TRUE(IsTextShown("ID入力エラー"));
    Tap("OK");
    EXPECT_EQ(CallCount("friend/search"), 1);

    Search(m_Stranger);
    WaitForDialog(MenuDialogId::Profile);
    Tap("フレンド申請");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("フレンド申請しました。"));
    Tap("OK");
    WaitForDialog(MenuDialogId::Profile);
    EXPECT_TRUE(IsTextShown("フレンド申請中"));
    EXPECT_FALSE(FindComponent<ProfileStatusDisplay>()->GetObject().GetInChildren<MultiButton>()->interactable);
}

TEST_F(FriendJourney, AFriendsProfileLeadsToTheirMap) {
    Tap(m_Names[0]);
    WaitForDialog(MenuDialogId::Profile);
    EXPECT_TRUE(IsTextShown(m_Names[0] + "のプロフィール"));
    EXPECT_TRUE(IsTextShown("フレンド解除"));
    MyProfile().m_FirstInfoFlag[static_cast<int>(MenuDefs::FirstInfoType::FriendMap)] = false;
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] {
        const auto& board = GameSceneController::Instance();
        return board && !board->IsNowMyMap();
    });
    EXPECT_EQ(CallCount("friend/profile"), 1);
    EXPECT_EQ(CallCount("friend/map"), 1);

    // The first visit is explained once, and every visit counts for its mission.
    WaitUntil("the explanation", [] { return IsTextShown("ほかの旅人のマップに到着！"); });
    // It counts as shown from its start, so that leaving in the middle does not bring it back.
    EXPECT_FALSE(MyProfile().IsFirstInfoStatus(MenuDefs::FirstInfoType::FriendMap));
    Wait(1);
    Look("FriendMapFirstVisit");
    // The header names the host, but shows no currencies, which a visited player's profile does not carry.
    EXPECT_TRUE(IsTextShown(m_Names[0]));
    EXPECT_TRUE(FindAll("counters/coins").empty());
    EXPECT_TRUE(FindAll("counters/apples").empty());
    EXPECT_EQ(MissionManager::Instance()->GetCount_Custom(VisitMission), 1);
    Tap("nextLine");
    WaitUntil("its second line", [] { return IsTextShown("収穫のおてつだい"); });
    Tap("nextLine");
    WaitForNoDialog();
    EXPECT_FALSE(MyProfile().IsFirstInfoStatus(MenuDefs::FirstInfoType::FriendMap));
}

// A player who has gone since the list was read is said to be gone, on the profile and on the "good" of a visit; the
// id's error is only for the search, where the player typed one.
TEST_F(FriendJourney, APlayerWhoHasGoneIsNotTakenForAMistypedId) {
    constexpr int Gone = 1040;
    const auto expectGone = [this] {
        WaitForDialog(MenuDialogId::Decide);
        EXPECT_TRUE(IsTextShown("そのプレイヤーは見つかりませんでした。"));
        EXPECT_FALSE(IsTextShown("入力したIDが正しくありません。"));
        Look("PlayerGone");
        Tap("OK");
    };
    Server().AddFault({.path = "friend/profile", .value = Gone, .times = 1});
    Tap(m_Names[0]);
    expectGone();
    WaitForDialog(MenuDialogId::FriendListFull);

    Tap(m_Names[0]);
    WaitForDialog(MenuDialogId::Profile);
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] { return ReachOf("good").point.has_value(); });
    Server().AddFault({.path = "friend/good", .value = Gone, .times = 1});
    Tap("good");
    expectGone();
}

// The same of a friend call whose own refusals the friend notices explain, here a request from a found profile.
TEST_F(FriendJourney, ARequestToAPlayerWhoHasGoneSaysSo) {
    Tap("ID検索");
    Search(m_Stranger);
    WaitForDialog(MenuDialogId::Profile);
    Server().AddFault({.path = "friend/request", .value = 1040, .times = 1});
    Tap("フレンド申請");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("そのプレイヤーは見つかりませんでした。"));
    EXPECT_FALSE(IsTextShown("ID入力エラー"));
    Tap("OK");
}

// A visit that ends at the title, here at the day border, is over: the next start opens the player's own board, with
// the player's own data loaded again.
TEST_F(FriendJourney, AVisitEndedAtTheTitleIsOverAtTheNextStart) {
    Tap(m_Names[0]);
    WaitForDialog(MenuDialogId::Profile);
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] {
        const auto& board = GameSceneController::Instance();
        return board && !board->IsNowMyMap() && ReachOf("goHome").point;
    });
    CrossTheDayBorderInAPause();
    WaitForScene("TitleScene");

    const int loads = CallCount("board/gamedata");
    Tap("start");
    WaitUntil("a board", [] {
        const std::string scene = World::Current().SceneName();
        return (scene == "GameScene" || scene == "OtherUserScene") && IsUncovered();
    });
    EXPECT_EQ(World::Current().SceneName(), "GameScene");
    EXPECT_TRUE(GameSceneController::Instance()->IsNowMyMap());
    EXPECT_EQ(CallCount("board/gamedata"), loads + 1) << "the player's own data is loaded";
}

// A "good" counts up at once and bursts from its button, which it follows on the footer; the footer answers again
// only once the burst has faded.
TEST_F(FriendJourney, AGoodBurstsOverItsButtonBeforeTheFooterAnswersAgain) {
    Tap(m_Names[0]);
    WaitForDialog(MenuDialogId::Profile);
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] { return ReachOf("good").point.has_value(); });
    const auto goodCount = [] { return FindAll("goodCount").at(0)->Get<Text>()->GetText(); };
    const int before = std::stoi(goodCount());
    Tap("good");
    WaitUntil("the burst", [] { return !FindAll("EF_good").empty(); });
    EXPECT_EQ(goodCount(), std::to_string(before + 1));
    const Ref<Object> burst = FindAll("EF_good").at(0);
    const Ref<Object> button = FindAll("good").at(0);
    EXPECT_TRUE(burst->IsUnder(*button));
    EXPECT_EQ(burst->Layer(), button->Layer());
    Look("GoodBurst");
    EXPECT_EQ(CallCount("friend/good"), 1);
    EXPECT_FALSE(ReachOf("goHome").point);
    WaitUntil("the burst to fade", [] { return FindAll("EF_good").empty(); });
    Step(2);
    EXPECT_TRUE(ReachOf("goHome").point);
    EXPECT_FALSE(ReachOf("good").point);
}

// The friends walk the board too, each with a mark over the head.
TEST_F(FriendJourney, FriendsOnTheBoardWearAMark) {
    Tap("close");
    WaitForNoDialog();
    Look("BoardFriendMarks");
    const auto marks = FindComponents<FriendPosDisplay>();
    EXPECT_EQ(marks.size(), 3u);
    for (const auto& mark : marks) {
        EXPECT_TRUE(mark->GetObject().GetInChildren<engine::Image>()->GetObject().IsActive());
    }
}

} // namespace
