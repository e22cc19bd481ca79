#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/states/WaitDiceFlows.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/device/Links.h"
#include "engine/ui/ScreenSpace.h"
#include "missions/MissionManager.h"
#include "server/Feature.h"
#include "server/player/Missions.h"
#include "server/player/PresentBox.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/FaultWatch.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/ShownAboveServer.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

constexpr int RollThreeTimes = 7000001;
constexpr int RollThirtyTimes = 7000002;
constexpr int OpensTohoku = 7110003;
constexpr int BecomesAConductor = 7000026;
constexpr int ConductorsCap = 6000101;
constexpr float TouchGuard = 0.7f;

class MissionJourney : public BoardJourney {
protected:
    static void HoldCleared(server::Player& player, int id) {
        player.State<server::Missions>().held[id] = {.mission_id = id, .achieved = 1, .current_value = 3};
    }

    /// Taps through every talk until that dialog is on top.
    void ListenUntil(MenuDialogId id) {
        Wait(TouchGuard);
        WaitUntil("the end of the talk", [this, id] {
            if (!TalkCharacterManager::Instance()->IsPlaying()) return ReadyDialog() == id;
            if (Time::FrameCount() % 10 == 0) PressKey(Key::Back);
            return false;
        });
        Wait(TouchGuard);
    }

    void OpenList() {
        Tap("missions");
        ListenUntil(MenuDialogId::Mission);
    }

    void ReportFirst() {
        Tap("報告する");
        WaitForDialog(MenuDialogId::MissionReport);
        Wait(1.5f);
        Look("MissionThanks");
        Tap("つぎへ");
    }

    /// Reports the cleared mission that opens Tohoku, whose reward raises the level, and closes the list.
    void ReportTheWayToTohoku() {
        OpenList();
        ReportFirst();
        WaitForDialog(MenuDialogId::RankUp);
        PressKey(Key::Back);
        CloseReport();
        Tap("MenuDialogMission/close");
    }

    void CloseReport() {
        ListenUntil(MenuDialogId::MissionReport);
        Look("MissionResult");
        Tap("CloseButton");
        ListenUntil(MenuDialogId::Mission);
    }
};

TEST_F(MissionJourney, RollsClearAMissionWhoseReportPaysAndOpensTheNext) {
    StartTurns();
    EXPECT_EQ(MyMissions().GetCurrentDisplayList(MissionDefs::Category::Main).size(), 4u);
    for (int roll = 1; roll <= 3; ++roll) {
        Roll(1);
        EXPECT_EQ(MyMissions().MissionGet(RollThreeTimes)->CurrentValue, roll);
        WalkTo(*LitPanels().front());
        WaitForTurn();
    }
    OpenList();
    Look("MissionStory");
    const int coins = MyProfile().m_Coin;
    ReportFirst();
    CloseReport();

    EXPECT_EQ(MyProfile().m_Coin, coins + 200);
    EXPECT_FALSE(IsTextShown("サイコロを3回ふる"));
    EXPECT_TRUE(IsTextShown("サイコロを30回ふる"));

    StartTurns();
    EXPECT_TRUE(MyMissions().IsMissionRewardReceived(RollThreeTimes));
    EXPECT_TRUE(MyMissions().MissionGet(RollThirtyTimes)->IsVisible);
    EXPECT_EQ(MyProfile().m_Coin, coins + 200);
}

TEST_F(MissionJourney, AStoryRewardRaisesTheLevelAndOpensARegionOnBothSides) {
    StartTurns([](server::Player& player) {
        HoldCleared(player, OpensTohoku);
        player.State<server::Profile>().exp = 90;
    });
    ReportTheWayToTohoku();
    WaitForTurn();

    EXPECT_EQ(MyProfile().m_UserLevel, 2);
    EXPECT_TRUE(MyBoard().IsAreaOpened(static_cast<AreaDefs::Region>(2)));
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Profile>().level, 2);
        EXPECT_EQ(server::MovesOf(player).count, MyProfile().NumMove());
        EXPECT_THAT(player.State<server::Board>().destinations,
                    testing::UnorderedElementsAreArray(MyBoard().GetDistinations()));
    });
    EXPECT_EQ(MyBoard().NumDistinations(), 6);
}

// The server has rewarded the mission whenever it answers with success: an answer that leaves out the experience says
// nothing against it, and the mission's own experience is what was given.
TEST_F(MissionJourney, ARewardAnsweredWithoutItsExperienceIsTheServersAllTheSame) {
    StartTurns([](server::Player& player) {
        HoldCleared(player, OpensTohoku);
        player.State<server::Profile>().exp = 90;
    });
    Server().AddFault({.path = "mission/reward",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "UserProfile"});
    ReportTheWayToTohoku();
    WaitForTurn();

    EXPECT_EQ(CallCount("mission/reward"), 1);
    EXPECT_TRUE(MyMissions().IsMissionRewardReceived(OpensTohoku));
    EXPECT_EQ(MyProfile().m_UserLevel, 2);
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Profile>().exp, MyProfile().m_NowExp);
        EXPECT_THAT(ShownAboveServer(player), testing::IsEmpty());
    });
}

// The conductor's cap, which the player holds already, comes to the present box as the outfit shop's 800 coins: the
// report tells those coins, as the box holds them, and not a second cap that the player did not get.
TEST_F(MissionJourney, AnOutfitRewardThatThePlayerHoldsIsToldAsWhatTheBoxGot) {
    StartTurns([](server::Player& player) {
        HoldCleared(player, BecomesAConductor);
        player.State<server::Inventory>().outfitParts[ConductorsCap] = 1;
        player.State<server::PresentBox>() = {};
    });
    OpenList();
    ReportFirst();
    ListenUntil(MenuDialogId::MissionReport);
    EXPECT_TRUE(IsTextShown("ダイヤ"));
    EXPECT_TRUE(IsTextShown("800")) << "the coins that wait in the box";
    EXPECT_FALSE(IsTextShown("車掌のぼうし")) << "a cap that the player did not get";
    Look("MissionResultHeldOutfit");
    const server::Json answer = server::Json::parse(Server().Requests("mission/reward").back().answer);
    EXPECT_EQ(answer["Present"], server::Json::parse(R"([{"category": 1, "item_id": 0, "count": 800}])"));
    EditAccount([](server::Player& player) {
        const auto& presents = player.State<server::PresentBox>().presents;
        ASSERT_EQ(presents.size(), 1u);
        EXPECT_EQ(presents.front().reward.type, server::RewardType::Coin);
        EXPECT_EQ(presents.front().reward.count, 800);
    });
}

TEST_F(MissionJourney, AnOpenedRegionIsNamedAndFollowedByAReviewThatPaysOnce) {
    StartTurns([](server::Player& player) { HoldCleared(player, OpensTohoku); });
    ReportTheWayToTohoku();
    WaitForDialog(MenuDialogId::Decide);
    Look("AreaOpened");
    EXPECT_TRUE(IsTextShown("東北へ行けるようになりました！"));
    Tap("ok");
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_THAT(FindAll("GameMenuController/dimmer"), testing::SizeIs(1))
        << "the board is dimmed as under any question";
    Look("ReviewInvitation");
    EXPECT_TRUE(IsTextShown("お礼にダイヤを10個さしあげます。"));
    const int diamonds = MyProfile().m_Gem;
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("ありがとうございました！"));
    Tap("ok");
    WaitForTurn();
    EXPECT_EQ(MyProfile().m_Gem, diamonds + 10);
    EXPECT_EQ(Service<Links>().Opened().size(), 1u);

    BoardScene().PushTask(AppReviewInvite());
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_FALSE(IsTextShown("お礼にダイヤを10個さしあげます。"));
    Tap("yes");
    WaitForTurn();
    EXPECT_EQ(CallCount("review/reward"), 1);
    EXPECT_EQ(MyProfile().m_Gem, diamonds + 10);
}

// A player after the review's reward accepts its invitation wherever it finds him, and no other question: the soak
// tells them apart by the invitation's words.
TEST_F(MissionJourney, TheReviewInvitationIsToldFromAnyOtherQuestion) {
    StartTurns();
    Turn().StartRoutine(AskYesNo(HomeText(MasterTextHomeDefine::APP_REVIEW_TITLE), "ショップへ行きますか？"));
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_FALSE(IsAskingForAReview());
    Tap("no");
    WaitForTurn();

    BoardScene().PushTask(AppReviewInvite());
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_TRUE(IsAskingForAReview());
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_FALSE(IsAskingForAReview()) << "the thanks are no question";
}

// The tour's first mission is cleared by a tap on the board, and its report from the campaign tab runs to its end.
TEST_F(MissionJourney, ACampaignMissionClearedByATapIsReportedFromItsTab) {
    constexpr int SwitchDecorations = 7000501;
    StartTurns();
    Tap("decoDisplay");
    WaitUntil("the mission cleared", [] { return MyMissions().MissionGet(SwitchDecorations)->IsClear; });
    OpenList();
    Tap("Campaign");
    Wait(TouchGuard);
    ReportFirst();
    CloseReport();
    EXPECT_TRUE(MyMissions().IsMissionRewardReceived(SwitchDecorations));
}

TEST_F(MissionJourney, TabsAreMarkedAsSeenAndACardOpensItsDetail) {
    StartTurns();
    OpenList();
    for (const std::string tab : {"Daily", "Event", "Campaign"}) {
        Tap(tab);
        Wait(TouchGuard);
        Look("Mission" + tab);
    }
    // The festival runs on the rig's date, so its missions are new too.
    EXPECT_EQ(CallCount("mission/categoryreset"), 3);
    EXPECT_FALSE(MyMissions().NoticeCheck(MissionDefs::Category::Daily));
    EXPECT_FALSE(MyMissions().NoticeCheck(MissionDefs::Category::Event));

    Tap("card");
    WaitForDialog(MenuDialogId::MissionDetail);
    EXPECT_TRUE(IsTextShown("2099年12月31日"));
}

// The detail's story can begin while the reward call runs. A player on the back key alone must still get through
// that story, the report and its closing story.
TEST_F(MissionJourney, AReportAnsweredDuringTheDetailsStoryGivesWayToTheBackKey) {
    StartTurns([](server::Player& player) { HoldCleared(player, OpensTohoku); });
    OpenList();
    Server().AddFault({.path = "mission/reward", .kind = server::Fault::Kind::Stall, .times = 1});
    Tap("報告する");
    WaitUntil("the reward call", [this] { return Server().StalledCount() == 1; });
    Tap("card");
    WaitUntil("the detail's story", [] { return TalkCharacterManager::Instance()->IsPlaying(); });
    Server().ReleaseStalled();

    bool isReportSeen = false;
    WaitUntil("the report to end on the back key", [this, &isReportSeen] {
        const bool isReportOpen = MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::MissionReport);
        isReportSeen = isReportSeen || isReportOpen;
        if (isReportSeen && !isReportOpen && !TalkCharacterManager::Instance()->IsPlaying()) return true;
        if (Time::FrameCount() % 10 == 0) PressKey(Key::Back);
        return false;
    });
    EXPECT_TRUE(MyMissions().IsMissionRewardReceived(OpensTohoku));
}

// The story of a mission asks the player to do what it counts: told for one already cleared, it asks for what is done.
TEST_F(MissionJourney, TheListTellsTheStoryOfAMissionStillToDoAndNotOfOneCleared) {
    constexpr int DecorateTheTown = 7110002;
    StartTurns([](server::Player& player) { HoldCleared(player, DecorateTheTown); });
    Tap("missions");
    WaitUntil("the list", [] { return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::Mission); });
    Wait(2);
    EXPECT_FALSE(IsTextShown("駅のお店でデコを買って、\n線路のそばに置いてみよう！"));
}

// Each tap low on the screen, that leads the talk on and at last ends it, lies over a card of the list: none may open
// the card's detail.
TEST_F(MissionJourney, TheTapsThatLeadTheStoryOnOpenNothingBeneathIt) {
    StartTurns();
    Tap("missions");
    WaitUntil("the story", [] { return TalkCharacterManager::Instance()->IsPlaying(); });
    const Rect beneath = ScreenRect(*FindAll("card").at(2));
    const Vec2 low{beneath.Center().x, beneath.Min().y + beneath.height * 0.1f};
    WaitUntil("the end of the story", [this, low] {
        Wait(1);
        TapAt(low, 0.15f);
        return !TalkCharacterManager::Instance()->IsPlaying();
    });
    Wait(1);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::Mission);
}

// A player who taps twice to hurry a talk along meets the card under it with the second tap, a frame or a few after
// the first has ended the talk: that tap belongs to the talk too. A tap that comes later is the player's own.
TEST_F(MissionJourney, ATapRightAfterTheOneThatEndsATalkOpensNothingBeneathIt) {
    struct Case {
        float after;
        MenuDialogId opened;
    };
    const Case cases[] = {{0, MenuDialogId::Mission},
                          {0.13f, MenuDialogId::Mission},
                          {0.3f, MenuDialogId::Mission},
                          {TouchGuardSeconds, MenuDialogId::MissionDetail}};
    StartTurns();
    OpenList();
    const Rect beneath = ScreenRect(*FindAll("card").at(2));
    const Vec2 low{beneath.Center().x, beneath.Min().y + beneath.height * 0.1f};
    for (const auto& [after, opened] : cases) {
        Tap(FindAll("listen").front());
        WaitUntil("the story", [] { return TalkCharacterManager::Instance()->IsPlaying(); });
        while (TalkCharacterManager::Instance()->IsPlaying()) {
            Wait(0.3f);
            TapAt(low);
        }
        Wait(after);
        TapAt(low);
        Wait(1);
        EXPECT_EQ(ReadyDialog(), opened) << "a tap " << after << " s after the talk ended";
        if (ReadyDialog() == MenuDialogId::MissionDetail) PressKey(Key::Back);
        WaitForDialog(MenuDialogId::Mission);
    }
}

TEST_F(MissionJourney, WhatIsCountedDuringAnUpdateIsNotLost) {
    StartTurns();
    MissionManager& missions = *MissionManager::Instance();
    missions.AddCount_DiceShrow();
    missions.AddCount_DiceShrow();
    WaitUntil("the first answer", [this] { return CallCount("mission/update") == 2; });
    missions.AddCount_DiceShrow();
    WaitUntil("the updates", [&] { return !missions.IsMissionUpdating(); });
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Missions>().held.at(RollThreeTimes).achieved, 1);
    });
}

TEST_F(MissionJourney, TheDailyRestartOpensTheDailyMissionsAfresh) {
    constexpr int DailyRolls = 7200001;
    StartTurns();
    MissionManager& missions = *MissionManager::Instance();
    missions.AddCount_DiceShrow();
    WaitUntil("the update", [&] { return !missions.IsMissionUpdating(); });

    const CollectedLines log;
    MyProfile().m_IsResetDailyMission = true;
    missions.StartRoutine(MyMissions().RestartDailyMissionDataFlow());
    WaitUntil("the restart", [&] { return !MyProfile().m_IsResetDailyMission && !missions.IsMissionRegisting(); });
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({"Daily Mission ID: 7200001 is Cleared",
                                                    "MissionDelete Result:SUCCESS", "MissionDelete SUCCESS"}));
    EXPECT_EQ(MyMissions().MissionGet(DailyRolls)->CurrentValue, 0);
    EXPECT_TRUE(MyMissions().MissionGet(DailyRolls)->IsRegisted);
    EXPECT_EQ(MyMissions().MissionGet(RollThreeTimes)->CurrentValue, 1);
}

/// How every answer of a mission's reward carries the item id of its reward rows.
class UnreadRewardJourney : public MissionJourney, public testing::WithParamInterface<server::Fault::Damage> {};

// A reward row whose item cannot be read says nothing of what it gives: the device grants nothing for it, neither an
// item 0 nor the item's count taken from a row that the server did not send so, and reads the items again, so that it
// shows what the server gave.
TEST_P(UnreadRewardJourney, ARewardRowWhoseItemCannotBeReadGrantsWhatTheServerGave) {
    constexpr int DoubleDice = 100024;
    StartTurns([](server::Player& player) {
        player.State<server::Missions>().held[RollThreeTimes] = {
            .mission_id = RollThreeTimes, .achieved = 1, .rewarded = 1, .current_value = 3};
        HoldCleared(player, RollThirtyTimes);
        player.State<server::Missions>().held[RollThirtyTimes].current_value = 30;
    });
    ASSERT_EQ(MyItems().GetBoardItemNum(DoubleDice), 0);
    Server().AddFault({.path = "mission/reward",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = GetParam(),
                       .field = "Reward.item_id"});
    OpenList();
    ReportFirst();
    CloseReport();
    Tap("MenuDialogMission/close");
    WaitForTurn();

    EXPECT_EQ(CallCount("mission/reward"), 1);
    EXPECT_EQ(MyItems().GetBoardItemNum(0), 0) << "an item 0 was granted";
    EXPECT_EQ(MyItems().GetBoardItemNum(-1), 0) << "an item -1 was granted";
    EXPECT_EQ(MyItems().GetBoardItemNum(DoubleDice), 1) << "the item that the server gave is not shown";
    EditAccount([](server::Player& player) {
        EXPECT_THAT(ShownAboveServer(player), testing::IsEmpty());
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadRewardJourney,
                         testing::Values(server::Fault::NullValue, server::Fault::RowWithoutKey,
                                         server::Fault::CountBelowZero));

} // namespace
