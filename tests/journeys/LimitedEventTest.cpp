#include "board/scene/GameSceneController.h"
#include "board/turn/BoardStage.h"
#include "data/defs/MissionDefs.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterTime.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "events/limited/LimitedEventRankingScrollItem.h"
#include "events/limited/LimitedEventRankingWindow.h"
#include "events/limited/LimitedEventRewardItems.h"
#include "events/limited/LimitedEventTabs.h"
#include "foundation/InGameDateTime.h"
#include "missions/MissionManager.h"
#include "server/Feature.h"
#include "server/player/Decorations.h"
#include "server/player/EventPoints.h"
#include "server/player/Holdings.h"
#include "server/player/LoginBonuses.h"
#include "server/player/Missions.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/FieldJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/LayoutCheck.h"
#include "tools/rig/Targets.h"
#include "ui/hud/MenuTabController.h"
#include "ui/hud/MultiEventNotice.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/widgets/MultiButton.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int BlossomFestival = 800001;
constexpr int MoonFestival = 800002;
/// From the rig's date, the 15th, to the month's end, when the moon-viewing festival runs.
constexpr int DaysToTheMonthsEnd = 13;
constexpr int BlossomHairpin = 6000501;
constexpr float TouchGuard = 0.7f;
/// In screen pixels: half the side of the square whose brightness is read on a title ribbon's end.
constexpr int PeekReach = 6;
constexpr int FestivalSheet = 3;
constexpr int FiftyPetals = 7400001;
/// From the month's end to the first of the next month, when the blossom festival opens again.
constexpr int DaysToTheNextMonth = 3;
constexpr int Sapporo = 1100001;
/// The first level that shows six missions of a kind.
constexpr int RoomForSixMissions = 30;
/// From the rig's date to the last day of its month of thirty days.
constexpr int DaysToTheLastDay = 15;
/// From the rig's date, the 15th of a month of thirty days, to the moon-viewing festival of the next month.
constexpr int DaysToNextMonthsMoonFestival = 43;
constexpr int MoonReeds = 70000003;
constexpr int CoinItem = 100001;
constexpr int ThirtyDumplings = 7401001;
/// From the rig's date to the blossom festival's last open day, and to the last day of its prizes.
constexpr int DaysToTheLastOpenDay = 5;
constexpr int DaysToTheLastPrizeDay = 12;
constexpr int BlossomTree = 70000001;

/// How a colour lights a screen, as the rules for readable text measure it: 0 for black, 1 for white.
double RelativeLuminance(const Color& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, for two equal colours, to 21, for black on white.
double ContrastRatio(const Color& a, const Color& b) {
    const auto [darker, lighter] = std::minmax(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

class LimitedEventJourney : public BoardJourney {
protected:
    void StartWithPetals(int petals) {
        StartTurns([petals](server::Player& player) {
            player.State<server::Inventory>().eventPoints[BlossomFestival] = petals;
        });
    }

    /// The rig's clock stands in the middle of the festival's month: a few days on, it is totalled, then paid.
    void SkipDays(int days) { SkipTime(TimeSpan::FromDays(days)); }

    /// Time passes while the game is paused: when the game's day turns meanwhile, the board goes back to the title, and
    /// is entered again.
    void PauseFor(TimeSpan span) {
        Host().Pause();
        SkipTime(span);
        Host().Resume();
        WaitForDialog(MenuDialogId::Decide);
        Tap("ok");
        EnterBoard();
        WaitForTurn();
    }

    /// What a decoration yields now, on the device and at the server.
    std::pair<int, int> WhatYields(int decoration) {
        int atTheServer = 0;
        EditAccount([&](server::Player& player) {
            const server::Decoration ripe{.masterId = decoration, .harvestedAt = player.game.now - server::Day};
            atTheServer = server::RipeYield(player.game, ripe).item;
        });
        return {Master().GetMasterDecopartsData(decoration)->HarvestItemId(), atTheServer};
    }

    /// The board runs an hour before the game's day turns, DAYS after the rig's date.
    void StartTurnsBeforeTheDayTurns(int days) {
        StartWithPetals(0);
        SkipDays(days);
        SkipTime(TimeSpan::FromHours(15));
        StartTurns();
    }

    /// The game's day turns while the board runs; it tells so by a touch after one before the turn.
    void LetTheDayTurn() {
        Tap("target");
        Wait(TouchGuard);
        SkipTime(TimeSpan::FromHours(2));
        Wait(1);
    }

    void OpenEvent() {
        Tap("eventNotice");
        Wait(TouchGuard);
    }

    nlohmann::json LastSent(const std::string& path) {
        return nlohmann::json::parse(Server().Requests(path).back().body);
    }

    /// A new day's start, at which the festival's login-bonus sheet and its banner would be due.
    void StartWithTheFestivalsSheetDue() {
        StartTurns([](server::Player& player) {
            auto& state = player.State<server::LoginBonusState>();
            state.sheets[FestivalSheet].lastDay = server::GameDay(player.game.now) - 1;
            state.pickupSeenOn.erase(FestivalSheet);
        });
    }

    /// The days of the festival's login-bonus sheet that have been paid.
    int FestivalDaysPaid() {
        int days = 0;
        EditAccount([&](server::Player& player) {
            days = player.State<server::LoginBonusState>().sheets[FestivalSheet].receivedDays;
        });
        return days;
    }

    /// The missions window on the event's tab, opened from the event's top as a player does, once its talk is over.
    void OpenTheEventsMissions(MenuDialogId top, const std::string& button) {
        OpenEvent();
        WaitForDialog(top);
        Tap(button);
        WaitUntil("the event's missions", [this] {
            return !TalkCharacterManager::Instance()->IsPlaying() && ReadyDialog() == MenuDialogId::Mission;
        });
        Wait(TouchGuard);
    }

    /// The same tab, reached from the missions button of the menu.
    void OpenTheMenusEventTab() {
        Tap("missions");
        WaitUntil("the missions", [this] {
            if (!TalkCharacterManager::Instance()->IsPlaying()) return ReadyDialog() == MenuDialogId::Mission;
            if (Time::FrameCount() % 10 == 0) PressKey(Key::Back);
            return false;
        });
        Wait(TouchGuard);
        Tap("Event");
        Wait(TouchGuard);
    }

    static std::vector<int> EventMissionsHeldOnTheServer(server::Player& player) {
        std::vector<int> ids;
        for (const auto& [id, mission] : player.State<server::Missions>().held) {
            const nlohmann::json* row = player.game.tables.Find("master_mission", id);
            if (row && row->value("Category", 0) == static_cast<int>(MissionDefs::Category::Event)) ids.push_back(id);
        }
        return ids;
    }

    /// The blossom festival's pooled missions that the server holds, with their progress.
    static std::map<int, int> PooledProgressOnTheServer(server::Player& player) {
        std::map<int, int> progress;
        for (const int id : EventMissionsHeldOnTheServer(player)) {
            const nlohmann::json& row = *player.game.tables.Find("master_mission", id);
            const bool isPooled = row.value("SubCategory", 0) == static_cast<int>(MissionDefs::SubCategory::Common);
            if (isPooled) progress[id] = player.State<server::Missions>().held.at(id).current_value;
        }
        return progress;
    }

    static Color ColorOf(const std::string& query) {
        for (const auto& found : FindAll(query)) {
            if (const auto graphic = found->Get<Graphic>()) return graphic->color;
        }
        return Color::Clear();
    }

    std::string TextOf(const std::string& query) {
        for (const auto& found : FindAll(query)) {
            if (const auto text = found->Get<Text>()) return text->GetText();
        }
        return {};
    }
};

// The event's windows hide the board, and with it the dice: while they fly, the notice waits, as the rest of the header
// does, and the throw ends on its panels.
TEST_F(LimitedEventJourney, TheNoticeWaitsWhileTheDiceFly) {
    StartWithPetals(0);
    LongPress("roll", 0.3f);
    ASSERT_TRUE(BoardPlay::IsTurnIn(BoardPlay::State::ShotDice));
    EXPECT_FALSE(ReachOf("eventNotice/slide/button").point)
        << "The event's top and its gacha would open over the flying dice.";
    WaitUntil("the lit panels", [] { return BoardPlay::IsTurnIn(BoardPlay::State::SelectGrid); });
}

TEST_F(LimitedEventJourney, TheHeadersBannerOpensTheTopWithPeriodPointsAndNoRankWithoutPoints) {
    StartWithPetals(0);
    const int banners = CallCount("banner/get");
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    EXPECT_EQ(LastSent("event/detail").at("is_toppage"), 1);
    const auto places = Server().Requests("banner/get");
    ASSERT_EQ(static_cast<int>(places.size()), banners + 2);
    EXPECT_EQ(nlohmann::json::parse(places[banners].body).at("place_id"), 3);
    EXPECT_EQ(nlohmann::json::parse(places[banners + 1].body).at("place_id"), 10);
    EXPECT_TRUE(IsTextShown("毎月1日〜20日"));
    EXPECT_EQ(TextOf("rank"), "-位");
    EXPECT_EQ(TextOf("points"), "0");
    // The white captions on the kit's coloured capsules stand at a contrast of about 2.5 and read well; a rose caption
    // on the menu's pink ribbon stood at 1.7 and read as a greyed button.
    EXPECT_GE(ContrastRatio(ColorOf("menuCaption"), ColorOf("menuRibbon")), 2) << "the menu's caption is hard to read";
    Wait(1);
    Look("LimitedEventTop");

    Tap("detail");
    WaitForDialog(MenuDialogId::LimitedEventDetail);
    WaitUntil("the event's page", [] { return IsTextShown("花びらを集めよう"); });
    Look("LimitedEventDetail");
    Tap("MenuDialogLimitedEventDetail/close");
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Wait(TouchGuard);
    Tap("rankingMission");
    WaitUntil("the event's missions", [this] { return ReadyDialog() == MenuDialogId::Mission; });
    EXPECT_TRUE(FindAll("MenuDialogLimitedEventTopForRanking").empty()) << "the missions take the top's place";
}

TEST_F(LimitedEventJourney, RewardsStandTwoToAColumnMarkedUpToThePointsAndAnOutfitOpensItsDetail) {
    StartWithPetals(200);
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    EXPECT_TRUE(IsTextShown("200"));
    Tap("rewards");
    WaitForDialog(MenuDialogId::LimitedEventReward);
    EXPECT_EQ(CallCount("event/point_reward_list"), 1);
    EXPECT_EQ(CallCount("event/reward_list"), 1);
    Wait(TouchGuard);
    Look("LimitedEventRewardPoints");

    std::vector<int> marked;
    Ref<LimitedEventPointRewardItem> hairpin;
    for (const auto& item : FindComponents<LimitedEventPointRewardItem>()) {
        if (item->IsComplete()) marked.push_back(item->ItemId());
        if (item->ItemId() == BlossomHairpin) hairpin = item;
    }
    EXPECT_EQ(marked, (std::vector<int>{100001, 100002, 100051})) << "50, 100 and 200 petals, and not 300";
    ASSERT_TRUE(hairpin);
    Tap(Ref<Object>(&hairpin->GetObject()));
    WaitForDialog(MenuDialogId::CordeDetail);
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::LimitedEventReward);

    Tap("ランキングのごほうび");
    Wait(TouchGuard);
    EXPECT_TRUE(IsTextShown("4位〜10位"));
    EXPECT_TRUE(IsTextShown("51位〜"));
    EXPECT_FALSE(IsTextShown("ランキングのごほうびはありません"));
    Look("LimitedEventRewardRanking");
}

/// How the top's title ribbon is painted while the reward list lies over the top.
struct RibbonLayout {
    const char* name;
    bool hasCanvasOfItsOwn;
};

class RibbonBeneathJourney : public LimitedEventJourney, public testing::WithParamInterface<RibbonLayout> {};

// The reward list opens over the top with a narrower title: the ends of the top's title ribbon show beside the list's,
// beneath the list's dim, and are dimmed with the rest of the top. Painted on a canvas of its own, the ribbon would
// stay bright over the dim, and the journeys' check names it.
TEST_P(RibbonBeneathJourney, TheTopsTitleShowsDimmedBesideTheRewardListsTitle) {
    StartWithPetals(200);
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Tap("rewards");
    WaitForDialog(MenuDialogId::LimitedEventReward);
    Wait(TouchGuard);
    const auto& dialogs = MenuDialogManager::Instance();
    Object& top = dialogs->GetOpenDialog(MenuDialogId::LimitedEventTopForRanking)->GetObject();
    Object& rewards = dialogs->GetOpenDialog(MenuDialogId::LimitedEventReward)->GetObject();
    Object& ribbon = *top.FindChild("plate");
    if (GetParam().hasCanvasOfItsOwn) {
        const auto canvas = ribbon.Add<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 1;
        Step(1);
    }
    Look(std::string("LimitedEventRewardOverTheTop") + (GetParam().hasCanvasOfItsOwn ? "WithItsOwnCanvas" : ""));

    // Left of the list's ribbon, just above the list's frame.
    const Rect lower = ScreenRect(ribbon);
    const Rect upper = ScreenRect(*rewards.FindChild("plate"));
    const Rect frame = ScreenRect(*rewards.FindChild("frame"));
    ASSERT_LT(lower.Min().x, upper.Min().x - 2 * PeekReach) << "the list's title covers the top's";
    ASSERT_GT(lower.Max().y, frame.Max().y + 2 * PeekReach) << "the list's frame covers the top's title";
    const Vec2 peek{upper.Min().x - PeekReach - 1, frame.Max().y + PeekReach + 1};
    const float dimmed = BrightnessAround(peek, PeekReach);
    Object& dim = *rewards.ParentPointer()->ChildList().at(rewards.SiblingIndex() - 1);
    dim.SetActive(false);
    Step(1);
    const float bright = BrightnessAround(peek, PeekReach);
    dim.SetActive(true);

    const bool isNamed = std::ranges::any_of(
        FindLayoutFlaws(rewards), [&ribbon](const std::string& flaw) { return flaw.starts_with(ribbon.Path() + ":"); });
    EXPECT_EQ(dimmed < bright * 0.7f, !GetParam().hasCanvasOfItsOwn) << dimmed << " dimmed, " << bright << " bright";
    EXPECT_EQ(isNamed, GetParam().hasCanvasOfItsOwn);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RibbonBeneathJourney,
                         testing::Values(RibbonLayout{"AsTheKitLaysIt", false},
                                         RibbonLayout{"OnACanvasOfItsOwn", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitedEventJourney, TheRankingOpensOnTheOwnPageAndItsTopTabOnPageOne) {
    // Eleventh, at the top of the second page.
    StartTurns([](server::Player& player) {
        std::vector<int> others;
        for (const int id : server::SimulatedPlayers(player.game))
            others.push_back(server::EventPointsOf(*player.game.FindPlayer(id), BlossomFestival));
        std::ranges::sort(others, std::greater());
        player.State<server::Inventory>().eventPoints[BlossomFestival] = others.at(10) + 1;
    });
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Tap("ranking");
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    // The top's close button lies under the ranking's, not beside it.
    const auto closeOf = [](const char* dialog) {
        return ScreenRect(*FindAll(std::string(dialog) + "/close").front());
    };
    EXPECT_LT(glm::distance(closeOf("MenuDialogLimitedEventTopForRanking").Center(),
                            closeOf("MenuDialogLimitedEventRanking").Center()),
              1.0f);
    const auto window = FindComponent<LimitedEventRankingWindow>();
    WaitUntil("the own page", [&] { return !window->IsPlaying() && window->NowPage() > 0; });
    EXPECT_EQ(LastSent("event/rank").at("page"), -1);
    Ref<LimitedEventRankingScrollItem> own;
    for (const auto& row : FindComponents<LimitedEventRankingScrollItem>()) {
        if (row->IsOwnRow()) own = row;
    }
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetObject().FindChild("frame")->Get<Image>()->color, *Color::Parse("#FFFF80"));
    const int places = window->NeedRankForNextreward();
    EXPECT_GT(places, 0) << "the player is no first";
    EXPECT_TRUE(IsTextShown("あと" + std::to_string(places) + "位"));
    Look("LimitedEventRankingOwnPage");

    Tap("トップ");
    WaitUntil("the first page", [&] { return !window->IsPlaying() && window->NowPage() == 1; });
    EXPECT_EQ(LastSent("event/rank").at("page"), 1);
    EXPECT_FALSE(FindAll("previous").front()->Get<MultiButton>()->interactable);
    EXPECT_TRUE(FindAll("next").front()->Get<MultiButton>()->interactable);
    EXPECT_TRUE(IsTextShown("1位"));
}

// A tab lights when its page is shown: a page that failed to load leaves the page before, and the tab of that page.
TEST_F(LimitedEventJourney, ATabWhosePageFailedToLoadStaysUnlit) {
    StartWithPetals(900);
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Tap("ranking");
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    const auto window = FindComponent<LimitedEventRankingWindow>();
    WaitUntil("the own page", [&] { return !window->IsPlaying() && window->NowPage() > 0; });
    const auto tabs = MenuDialogManager::Instance()
                          ->GetOpenDialog(MenuDialogId::LimitedEventRanking)
                          ->GetObject()
                          .GetInChildren<MenuTabController>();
    const auto litTab = [&] { return tabs->ActiveTab()->GetObject().Get<LimitedEventRankingTab>()->Category(); };
    ASSERT_EQ(litTab(), MenuDefs::LimitedEventRankingTabType::MyPage);

    Server().AddFault({.path = "event/rank", .value = server::Status::NotAllowed, .times = 1});
    const int pages = CallCount("event/rank");
    Tap("トップ");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitUntil("the failed page", [&] { return !window->IsPlaying() && CallCount("event/rank") == pages + 1; });
    Wait(TouchGuard);
    EXPECT_EQ(litTab(), MenuDefs::LimitedEventRankingTabType::MyPage) << "the top's tab over the own page";
    Look("LimitedEventRankingAfterAFailedPage");
}

// On the ranking festival's first morning nobody has petals: the ranking's top says so, as the own page says that the
// player has no rank yet.
TEST_F(LimitedEventJourney, OnTheFestivalsFirstMorningTheEmptyRankingSaysSo) {
    StartWithPetals(0);
    SkipDays(DaysToTheLastDay);
    SkipTime(TimeSpan::FromHours(16) + TimeSpan::FromMinutes(1));
    StartTurns();
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Tap("ranking");
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    const auto window = FindComponent<LimitedEventRankingWindow>();
    WaitUntil("the own page", [&] { return IsTextShown("まだ順位がありません"); });
    Wait(TouchGuard);
    Tap("トップ");
    WaitUntil("the first page", [&] { return !window->IsPlaying() && window->NowPage() == 1; });
    EXPECT_TRUE(IsTextShown("まだだれもランキングに参加していません")) << "a blank panel";
    Look("LimitedEventRankingEmpty");
}

// The ranking's rewards say that the festival gives none only where its list was read and is empty; a list that could
// not be read says that.
TEST_F(LimitedEventJourney, ARankingRewardListThatCouldNotBeReadIsNotCalledEmpty) {
    StartWithPetals(200);
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    Server().AddFault({.path = "event/reward_list",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "List",
                       .times = 1});
    Tap("rewards");
    WaitForDialog(MenuDialogId::LimitedEventReward);
    Wait(TouchGuard);
    Tap("ランキングのごほうび");
    Wait(TouchGuard);
    EXPECT_FALSE(IsTextShown("ランキングのごほうびはありません")) << "the blossom festival pays for ranks";
    EXPECT_TRUE(IsTextShown("ランキングのごほうびを読み込めませんでした"));
    Look("LimitedEventRewardRankingUnread");
}

TEST_F(LimitedEventJourney, WhileTotalledTheBannerSaysSoAndOncePaidTheRewardIsReceivedOnce) {
    StartWithPetals(900);
    SkipDays(6);
    StartTurns();
    WaitUntil("the notice's banner", [] { return !MyProfile().m_BannerHomeSavedList.empty(); });
    EXPECT_EQ(MyProfile().m_BannerHomeSavedList.front().image_path, "/images/banners/event_home_totalling.png")
        << "the notice invites a look at results that are not there";
    Wait(1);
    Look("BoardOnTheTotallingDay");
    OpenEvent();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("集計中"));
    Look("LimitedEventAggregation");
    Tap("ok");
    WaitForNoDialog();

    SkipDays(1);
    StartTurns();
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    const auto window = FindComponent<LimitedEventRankingWindow>();
    WaitUntil("the final rank", [&] { return !window->IsPlaying() && window->NowPage() > 0; });
    EXPECT_TRUE(IsTextShown("最終順位"));
    Look("LimitedEventRankingFinal");
    Tap("receive");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    WaitUntil("the reloaded page", [&] { return !window->IsPlaying() && CallCount("event/rank") == 2; });
    EXPECT_EQ(CallCount("event/reward"), 1);
    EXPECT_TRUE(FindAll("receive").empty());
    EXPECT_FALSE(FindAll("received").empty());
    EditAccount([](server::Player& player) { EXPECT_FALSE(player.State<server::PresentBox>().presents.empty()); });
}

// On the rig's date the festival runs, and the month's last days follow its prize-giving.
TEST_F(LimitedEventJourney, OnlyARunningFestivalPaysItsSheetAndAfterItsPrizesTheMoonFestivalRuns) {
    StartWithTheFestivalsSheetDue();
    EXPECT_EQ(FestivalDaysPaid(), 1);

    SkipDays(7);
    StartWithTheFestivalsSheetDue();
    EXPECT_EQ(FestivalDaysPaid(), 1) << "the sheet rests while the prizes are given";
    Wait(1);
    Look("BoardWhileThePrizesAreGiven");
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventRanking);
    Tap("close");
    WaitForNoDialog();

    SkipDays(7);
    StartWithTheFestivalsSheetDue();
    EXPECT_EQ(FestivalDaysPaid(), 1);
    EXPECT_TRUE(MyProfile().GetIsNowLimitedEventOpen()) << "the moon-viewing festival is open";
    Wait(1);
    Look("BoardAtTheMonthsEnd");
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTop);
}

// The event without a ranking: its points and period, its rewards and its page, and no ranking anywhere.
TEST_F(LimitedEventJourney, AtTheMonthsEndTheNoticeOpensTheMoonFestivalsTopWithItsPointsAndNoRanking) {
    StartWithPetals(0);
    SkipDays(DaysToTheMonthsEnd);
    StartTurns([](server::Player& player) { player.State<server::Inventory>().eventPoints[MoonFestival] = 120; });
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTop);
    EXPECT_TRUE(IsTextShown("つきみまつり"));
    EXPECT_TRUE(IsTextShown("毎月28日〜月末"));
    EXPECT_EQ(TextOf("points"), "120");
    EXPECT_FALSE(ReachOf("ranking").point) << "an event without a ranking offers none";
    EXPECT_FALSE(IsTextShown("あなたの順位"));
    Wait(1);
    Look("LimitedEventTopWithoutRanking");

    Tap("rewards");
    WaitForDialog(MenuDialogId::LimitedEventReward);
    Wait(TouchGuard);
    EXPECT_TRUE(IsTextShown("達成！")) << "the rewards up to 120 dumplings are marked";
    Look("LimitedEventRewardWithoutRanking");
    // Both tabs are there; the ranking's shows an empty list that says why, in the festival's words.
    Tap("ランキングのごほうび");
    Wait(TouchGuard);
    EXPECT_TRUE(IsTextShown("つきみまつりには、ランキングのごほうびはありません。"));
    EXPECT_TRUE(FindAll("LimitedEventRankingRewardScrollItem").empty());
    Look("LimitedEventRewardWithoutRankingRewards");
    Tap("MenuDialogLimitedEventReward/close");
    WaitForDialog(MenuDialogId::LimitedEventTop);
    Wait(TouchGuard);

    Tap("detail");
    WaitForDialog(MenuDialogId::LimitedEventDetail);
    WaitUntil("the event's page", [] { return IsTextShown("おだんごを集めよう"); });
    Look("LimitedEventDetailWithoutRanking");
}

/// How every answer of the event's detail carries the player's points.
class UnreadPointsJourney : public LimitedEventJourney, public testing::WithParamInterface<server::Fault::Damage> {};

// An answer whose points cannot be read says nothing of them: the festival's top shows the dumplings that the player
// holds, and the missions measured from them count no less.
TEST_P(UnreadPointsJourney, TheFestivalKeepsThePointsHeld) {
    StartWithPetals(0);
    SkipDays(DaysToTheMonthsEnd);
    StartTurns([](server::Player& player) { player.State<server::Inventory>().eventPoints[MoonFestival] = 120; });
    ASSERT_EQ(MyItems().GetEventPointData(MoonFestival)->Num, 120);
    Server().AddFault(
        {.path = "event/detail", .kind = server::Fault::Kind::DamagedAnswer, .value = GetParam(), .field = "Point"});
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTop);
    EXPECT_EQ(TextOf("points"), "120");
    ASSERT_TRUE(MyItems().GetEventPointData(MoonFestival));
    EXPECT_EQ(MyItems().GetEventPointData(MoonFestival)->Num, 120) << "the festival's points were lowered";
}

INSTANTIATE_TEST_SUITE_P(Damages, UnreadPointsJourney,
                         testing::Values(server::Fault::RowWithoutKey, server::Fault::NullValue,
                                         server::Fault::CountBelowZero, server::Fault::NumberAsText));

class MoonFestivalJourney : public LimitedEventJourney {
protected:
    void OpenTheMoonFestivalsTop() {
        StartWithPetals(0);
        SkipDays(DaysToTheMonthsEnd);
        StartTurns();
        OpenEvent();
        WaitForDialog(MenuDialogId::LimitedEventTop);
    }

    /// The last moment of the festival's period, as the lineups date its goods.
    std::string FestivalsEnd() {
        std::string end;
        EditAccount([&](server::Player& player) { end = server::OpenEventPeriod(player.game).end; });
        return end;
    }
};

// The festival's own buttons lead to the shop and the gacha list, and there the festival's set and gacha are offered.
TEST_F(MoonFestivalJourney, TheFestivalsShopButtonLeadsToItsSet) {
    OpenTheMoonFestivalsTop();
    Tap("defaultShop");
    WaitForDialog(MenuDialogId::ShopTop);
    Wait(TouchGuard);
    Tap("osusume");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    WaitUntil("the festival's set", [] { return IsTextShown("つきみまつりセット"); });
    EXPECT_FALSE(IsTextShown("さくらまつりセット")) << "the blossom festival's set waits for its festival";
    Wait(1);
    Look("GameMoneyShopRecommendAtTheMoonFestival");
}

TEST_F(MoonFestivalJourney, TheFestivalsGachaButtonLeadsToItsGacha) {
    OpenTheMoonFestivalsTop();
    Tap("gacha");
    WaitForDialog(MenuDialogId::GachaFull);
    WaitUntil("the lineup", [this] { return CallCount("gacha/list") > 0 && IsTextShown("中身を見る"); });
    const std::string end = FestivalsEnd();
    ASSERT_FALSE(end.empty());
    WaitUntil("the festival's gacha", [&] { return IsTextShown(end); });
    Wait(1);
    Look("GachaFullAtTheMoonFestival");
}

// The two festivals follow each other with no day between. Each one's missions ask for its own points alone, in its
// top's missions and in the menu's event tab. The blossom festival's missions wait through the moon-viewing festival's
// days, with their progress, on both sides, and its chain goes on from where it stood with its next month.
TEST_F(LimitedEventJourney, EachFestivalListsItsOwnMissionsAndKeepsTheOthersForItsNextMonth) {
    StartTurns([](server::Player& player) {
        player.State<server::Missions>().held[FiftyPetals] = {
            .mission_id = FiftyPetals, .achieved = 1, .rewarded = 1, .current_value = 50};
    });
    OpenTheEventsMissions(MenuDialogId::LimitedEventTopForRanking, "rankingMission");
    EXPECT_TRUE(IsTextShown("花びらを300枚集める")) << "the fifty petals were rewarded this month";
    EXPECT_FALSE(IsTextShown("つきみだんご"));
    Look("MissionEventOfTheBlossomFestival");
    Tap("MenuDialogMission/close");
    WaitForNoDialog();
    std::map<int, server::Mission> blossoms;
    EditAccount([&](server::Player& player) {
        for (const int id : EventMissionsHeldOnTheServer(player))
            blossoms[id] = player.State<server::Missions>().held.at(id);
    });
    ASSERT_TRUE(blossoms.contains(FiftyPetals + 1)) << "the chain's next mission is held";
    ASSERT_GT(blossoms.size(), 2u) << "and some pooled ones";

    SkipDays(DaysToTheMonthsEnd);
    StartTurns([](server::Player& player) { player.State<server::Inventory>().eventPoints[MoonFestival] = 40; });
    OpenTheEventsMissions(MenuDialogId::LimitedEventTop, "defaultMission");
    EXPECT_FALSE(IsTextShown("花びら")) << "the blossom festival's missions are listed in the moon festival's";
    EXPECT_FALSE(IsTextShown("お花見")) << "so are its pooled missions";
    EXPECT_TRUE(IsTextShown("つきみだんごを30個集める"));
    EXPECT_TRUE(IsTextShown("30 / 30")) << "the dumplings held count";
    Look("MissionEventOfTheMoonFestival");
    Tap("MenuDialogMission/close");
    WaitForNoDialog();
    OpenTheMenusEventTab();
    EXPECT_FALSE(IsTextShown("花びら"));
    EXPECT_TRUE(IsTextShown("つきみだんごを30個集める"));
    Look("MissionEventTabOfTheMoonFestival");
    for (const auto& request : Server().Requests("mission/delete")) {
        for (const int id : nlohmann::json::parse(request.body).value("mission_ids", std::vector<int>{}))
            EXPECT_FALSE(blossoms.contains(id)) << "the blossom festival's mission " << id << " was deleted";
    }
    EditAccount([&](server::Player& player) {
        const std::map<int, server::Mission>& held = player.State<server::Missions>().held;
        for (const auto& [id, mission] : blossoms) {
            ASSERT_TRUE(held.contains(id)) << "the server forgot the blossom festival's mission " << id;
            EXPECT_EQ(held.at(id).current_value, mission.current_value) << id;
        }
    });
    for (const auto& [id, mission] : blossoms)
        EXPECT_TRUE(MyMissions().MissionGet(id)) << "the client forgot the blossom festival's mission " << id;

    SkipDays(DaysToTheNextMonth);
    StartTurns();
    OpenTheEventsMissions(MenuDialogId::LimitedEventTopForRanking, "rankingMission");
    EXPECT_TRUE(IsTextShown("花びらを300枚集める")) << "the chain goes on where it stood";
    EXPECT_FALSE(IsTextShown("花びらを50枚集める"));
    EXPECT_TRUE(IsTextShown("つきみだんごを30個集める")) << "cleared in its festival, it waits for its report";
    EXPECT_FALSE(IsTextShown("つきみだんごを150個集める"));
}

// The blossom festival comes back where the game's day turns, after a board load under the moon-viewing festival on its
// last night. Its pooled missions go on from where they stood, on the device and on the server, and no more are drawn
// beside them.
TEST_F(LimitedEventJourney, AFestivalBackAtTheTurnOfTheDayKeepsTheProgressOfItsPooledMissions) {
    // With the festival's chain done and room for six missions, the festival's return opens all that its pools draw.
    StartTurns([](server::Player& player) {
        player.State<server::Profile>().level = RoomForSixMissions;
        for (const int id : {FiftyPetals, FiftyPetals + 1, FiftyPetals + 2})
            player.State<server::Missions>().held[id] = {.mission_id = id, .achieved = 1, .rewarded = 1};
    });
    std::map<int, int> progress;
    EditAccount([&](server::Player& player) {
        for (const auto& [id, value] : PooledProgressOnTheServer(player)) {
            const int target = player.game.tables.Find("master_mission", id)->value("TargetValue", 0);
            progress[id] = std::max(target / 2, 1);
            player.State<server::Missions>().held.at(id).current_value = progress[id];
        }
    });
    ASSERT_EQ(progress.size(), 3u) << "two missions of one pool and one of the other";

    SkipDays(DaysToTheLastDay);
    SkipTime(TimeSpan::FromHours(15));
    StartTurns();
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), MoonFestival);
    PauseFor(TimeSpan::FromHours(2));
    OpenTheEventsMissions(MenuDialogId::LimitedEventTopForRanking, "rankingMission");
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), BlossomFestival);
    Look("MissionEventOfTheReturningBlossomFestival");
    Tap("MenuDialogMission/close");
    WaitForNoDialog();
    Roll();
    WalkTo(*LitPanels().front());
    WaitForTurn();
    // A stop at a station, whose count goes to the server.
    MissionManager& counts = *MissionManager::Instance();
    counts.AddCount_Stop(Sapporo);
    WaitUntil("the update", [&] { return !counts.IsMissionUpdating(); });

    for (const auto& [id, value] : progress) {
        const auto held = MyMissions().MissionGet(id);
        ASSERT_TRUE(held) << "the client forgot the pooled mission " << id;
        EXPECT_GE(held->CurrentValue, value) << "the client lowered the progress of " << id;
    }
    EditAccount([&](server::Player& player) {
        const std::map<int, int> now = PooledProgressOnTheServer(player);
        EXPECT_EQ(now.size(), progress.size()) << "more missions were drawn beside the held ones";
        for (const auto& [id, value] : progress) {
            ASSERT_TRUE(now.contains(id)) << "the server forgot the pooled mission " << id;
            EXPECT_GE(now.at(id), value) << "the server lowered the progress of " << id;
        }
    });
}

// The festivals turn where the game's day does, at four in the morning, and there the board reads the festival again:
// after midnight the moon-viewing festival's last day goes on, and after four the blossom festival opens afresh for
// everyone, with no rank from another festival and no points that its travellers gathered before it opened. Its
// decorations yield their dumplings only while it runs.
TEST_F(LimitedEventJourney, TheFestivalsTurnWithTheGamesDayAndTheBlossomsOpenAfresh) {
    StartWithPetals(0);
    SkipDays(DaysToTheLastDay);
    SkipTime(TimeSpan::FromHours(11));
    StartTurns([](server::Player& player) { player.State<server::Inventory>().eventPoints[MoonFestival] = 110; });
    SkipTime(TimeSpan::FromHours(2));
    OpenEvent();
    WaitUntil("the festival's top", [this] { return ReadyDialog() != MenuDialogId::None; });
    ASSERT_EQ(ReadyDialog(), MenuDialogId::LimitedEventTop) << "the moon-viewing festival's last day is not over";
    EXPECT_EQ(TextOf("points"), "110");
    EXPECT_EQ(WhatYields(MoonReeds), std::make_pair(MoonFestival, MoonFestival));
    Tap("close");
    WaitForNoDialog();

    PauseFor(TimeSpan::FromHours(3));
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), BlossomFestival);
    EXPECT_EQ(WhatYields(MoonReeds), std::make_pair(CoinItem, CoinItem)) << "the reeds yield coins after the festival";
    WaitUntil("the notice's banner", [] { return !MyProfile().m_BannerHomeSavedList.empty(); });
    EXPECT_EQ(MyProfile().m_BannerHomeSavedList.front().image_path, "/images/banners/event_home.png")
        << "the notice names the festival that has ended";
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
    EXPECT_EQ(TextOf("before"), "----------位") << "a rank that the player never had in this festival";
    EXPECT_FALSE(ReachOf("arrow").point);
    Look("LimitedEventTopOnTheFestivalsFirstMorning");
    EditAccount([](server::Player& player) {
        for (const int id : server::SimulatedPlayers(player.game)) {
            server::Player& other = *player.game.FindPlayer(id);
            EXPECT_LT(server::EventPointsOf(other, BlossomFestival), 10)
                << "petals gathered before the festival opened";
        }
    });
}

// The moon-viewing festival's last day ends at four in the morning while the board runs. Until the turn then played
// ends and leads back to the title, the board does not know the next festival: its notice goes, since it would name
// the festival that has ended and open the next, and the festival's decorations yield coins, as at the server.
TEST_F(LimitedEventJourney, AFestivalThatEndsWhileTheBoardRunsLeavesItsNoticeAndItsYield) {
    StartWithPetals(0);
    SkipDays(DaysToTheLastDay);
    SkipTime(TimeSpan::FromHours(11));
    StartTurns();
    ASSERT_TRUE(ReachOf("eventNotice").point) << "the moon-viewing festival's notice";
    EXPECT_EQ(WhatYields(MoonReeds), std::make_pair(MoonFestival, MoonFestival));
    // The board tells that the day has turned by a touch after one before it.
    Tap("target");
    Wait(TouchGuard);

    SkipTime(TimeSpan::FromHours(6));
    Wait(1);
    Look("BoardAfterTheFestivalsEnd");
    EXPECT_FALSE(ReachOf("eventNotice").point) << "the notice names the festival that has ended";
    EXPECT_EQ(WhatYields(MoonReeds), std::make_pair(CoinItem, CoinItem))
        << "the reeds yield the festival's dumplings after it has ended";
    Roll();
    WalkTo(*LitPanels().front());
    // Whatever the panel brings, the turn's end leads to the title.
    constexpr int FramesBetweenTaps = 10;
    WaitUntil("the notice of the new day", [this] {
        if (MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::Decide)) return true;
        if (Time::FrameCount() % FramesBetweenTaps != 0) return false;
        for (const char* answer : {"stop", "ok", "つぎへ", "close"}) {
            if (const auto point = ReachOf(answer).point) {
                TapAt(*point);
                return false;
            }
        }
        // The lucky cards, and a talk over a window, take a tap anywhere.
        if (ReadyDialog() != MenuDialogId::None) TapAt(ScreenMiddle());
        return false;
    });
    Tap("ok");
    WaitForScene("TitleScene");
    EnterBoard();
    WaitForTurn();
    EXPECT_EQ(MyProfile().GetNowLimitedEventId(), BlossomFestival);
    EXPECT_TRUE(ReachOf("eventNotice").point) << "the blossom festival's notice";
}

// The blossom festival's open days end at four in the morning while the board runs, and the festival goes on: it is
// totalled. Its notice stays, and a tap says so; its decorations still yield petals, as at the server.
TEST_F(LimitedEventJourney, AFestivalThatGoesOnIntoItsTotallingKeepsItsNoticeAndItsYield) {
    StartTurnsBeforeTheDayTurns(DaysToTheLastOpenDay);
    ASSERT_TRUE(ReachOf("eventNotice").point) << "the blossom festival's notice";
    EXPECT_EQ(WhatYields(BlossomTree), std::make_pair(BlossomFestival, BlossomFestival));
    Look("BoardOnTheFestivalsLastOpenDay");

    LetTheDayTurn();
    Look("BoardOnTheFestivalsTotallingDay");
    EXPECT_TRUE(ReachOf("eventNotice").point) << "the notice went with the festival's open days";
    EXPECT_EQ(WhatYields(BlossomTree), std::make_pair(BlossomFestival, BlossomFestival))
        << "the tree yields coins on the device while the festival goes on";
    OpenEvent();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("集計中"));
    Tap("ok");
    WaitForNoDialog();
    EXPECT_TRUE(ReachOf("eventNotice").point) << "the notice went once the totalling was read";
}

// The blossom festival's last period, its prize-giving, ends where the moon-viewing festival opens: the board that has
// not read the festival again leaves the notice, which would name the blossoms, and the tree yields coins.
TEST_F(LimitedEventJourney, AFestivalsPrizeGivingThatEndsWhileTheBoardRunsLeavesItsNoticeAndItsYield) {
    StartTurnsBeforeTheDayTurns(DaysToTheLastPrizeDay);
    ASSERT_TRUE(ReachOf("eventNotice").point) << "the blossom festival's notice";
    EXPECT_EQ(WhatYields(BlossomTree), std::make_pair(BlossomFestival, BlossomFestival));

    LetTheDayTurn();
    EXPECT_FALSE(ReachOf("eventNotice").point) << "the notice names the festival that has ended";
    EXPECT_EQ(WhatYields(BlossomTree), std::make_pair(CoinItem, CoinItem));
}

// A festival's next month starts afresh: its points, and the rewards marked by them.
TEST_F(LimitedEventJourney, AFestivalsNextMonthStartsWithoutThePointsOfTheLast) {
    StartWithPetals(0);
    SkipDays(DaysToTheMonthsEnd);
    StartTurns([](server::Player& player) { player.State<server::Inventory>().eventPoints[MoonFestival] = 120; });
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTop);
    EXPECT_EQ(TextOf("points"), "120");
    Tap("close");
    WaitForNoDialog();

    SkipDays(DaysToNextMonthsMoonFestival - DaysToTheMonthsEnd);
    StartTurns();
    OpenEvent();
    WaitForDialog(MenuDialogId::LimitedEventTop);
    EXPECT_EQ(TextOf("points"), "0") << "last month's dumplings count on";
    Tap("rewards");
    WaitForDialog(MenuDialogId::LimitedEventReward);
    Wait(TouchGuard);
    EXPECT_FALSE(IsTextShown("達成！")) << "rewards marked by last month's dumplings";
    Look("LimitedEventRewardInTheFestivalsNextMonth");
}

// A festival mission cleared before its festival closed waits in the event tab, beside the next festival's, until its
// reward is received.
TEST_F(LimitedEventJourney, AMissionClearedBeforeItsFestivalClosedCanStillBeReported) {
    StartTurns([](server::Player& player) {
        player.State<server::Missions>().held[ThirtyDumplings] = {
            .mission_id = ThirtyDumplings, .achieved = 1, .current_value = 30};
    });
    const int coins = MyProfile().m_Coin;
    OpenTheMenusEventTab();
    ASSERT_TRUE(IsTextShown("つきみだんごを30個集める")) << "the moon-viewing festival's cleared mission is hidden";
    EXPECT_TRUE(IsTextShown("花びらを50枚集める"));
    Look("MissionEventWithTheLastFestivalsReward");
    Tap("報告する");
    WaitForDialog(MenuDialogId::MissionReport);
    WaitUntil("the reward", [&] { return MyProfile().m_Coin == coins + 1000; });
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Missions>().held.at(ThirtyDumplings).rewarded, 1);
    });
}

// Maintenance at the next board load, here on coming home from another player's map, deletes a pooled mission whose
// window has passed, on both sides, and says so in the log.
TEST_F(LimitedEventJourney, APooledMissionPastItsWindowIsDeletedAtTheNextBoardLoad) {
    StartTurns();
    int ended = 0;
    EditAccount([&](server::Player& player) { ended = PooledProgressOnTheServer(player).begin()->first; });
    auto& master = const_cast<MasterData::MasterMissionData&>(*Master().GetMasterMissionData(ended));
    master.UnlockTimeFinish = MasterData::ToSerialDay(GameNow().AddSeconds(-1));
    const CollectedLines log;
    VisitTheTopOfTheRanking();
    Tap("goHome");
    WaitForScene("GameScene");
    WaitForTurn();

    const std::vector<std::string> said = {fmt::format("Event Mission ID: {} is Cleared", ended),
                                           "MissionDelete Result:SUCCESS", "MissionDelete SUCCESS"};
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf(said));
    EXPECT_FALSE(MyMissions().MissionGet(ended));
    EditAccount([&](server::Player& player) { EXPECT_FALSE(player.State<server::Missions>().held.contains(ended)); });
}

/// The blossom festival's tree on the field, whose harvests bring petals, and the present box that its rewards reach.
class FestivalHarvestJourney : public FieldJourney {
protected:
    /// 10 petals every 600 s while the festival runs, at most 100.
    static constexpr int BlossomTree = 70000001;
    static constexpr int BlossomSeconds = 600;

    void Harvest(Cell tree) {
        const int harvests = CallCount("deco/harvest");
        BringIntoView(tree);
        Wait(1);
        TapAt(BalloonOf(tree));
        WaitUntil("the harvest", [&] { return CallCount("deco/harvest") == harvests + 1; });
        Wait(1);
    }

    void OpenThePresentBox() {
        Tap("openMenu");
        Wait(0.7f);
        Tap("presents");
        WaitForDialog(MenuDialogId::PresentBoxFull);
        Wait(TouchGuard);
    }

    void CloseThePresentBox() {
        Tap("close");
        WaitForNoDialog();
        Wait(TouchGuard);
    }

    int ServerPetals() {
        return FromServer<int>([](server::Player& player) { return server::EventPointsOf(player, BlossomFestival); });
    }

    /// The moon-viewing festival's reeds, ripe with a day's yield, on the board an hour before the game's day turns,
    /// DAYS after the rig's date.
    Cell StartWithRipeReedsBeforeTheDayTurns(int days) {
        Cell reeds;
        StartTurns();
        SkipTime(TimeSpan::FromDays(days) + TimeSpan::FromHours(15));
        StartTurns([&](server::Player& player) {
            reeds = LandInARow(player, 1).front();
            Plant(player, MoonReeds, reeds, player.game.now - server::Day);
        });
        return reeds;
    }

    /// The board tells that the day has turned by a touch after one before the turn.
    void LetTheDayTurn() {
        Tap("target");
        Wait(TouchGuard);
        SkipTime(TimeSpan::FromHours(2));
        Wait(1);
    }
};

// Harvested petals that reach a reward's points bring it to the present box, once in the festival's period; the next
// month's festival pays it again.
TEST_F(FestivalHarvestJourney, PetalsOverAThresholdBringItsRewardToThePresentBoxOnceEachMonth) {
    Cell tree;
    StartTurns([&](server::Player& player) {
        player.State<server::PresentBox>() = {};
        player.State<server::Inventory>().eventPoints[BlossomFestival] = 45;
        tree = LandInARow(player, 1).front();
        Plant(player, BlossomTree, tree, player.game.now - BlossomSeconds);
    });
    Harvest(tree);
    ASSERT_EQ(ServerPetals(), 55);
    OpenThePresentBox();
    EXPECT_TRUE(IsTextShown("コイン x 1000")) << "the reward of 50 petals";
    EXPECT_TRUE(IsTextShown("さくらまつりで花びらを集めたごほうびです"));
    Look("PresentBoxPointReward");
    const int coins = MyProfile().m_Coin;
    Tap("コイン x 1000");
    WaitUntil("the coins", [&] { return MyProfile().m_Coin == coins + 1000; });
    CloseThePresentBox();

    // The next start, and a harvest that reaches no new reward, pay nothing again.
    SkipTime(TimeSpan::FromSeconds(BlossomSeconds));
    StartTurns();
    Harvest(tree);
    OpenThePresentBox();
    EXPECT_TRUE(IsTextShown("プレゼントはありません")) << "the reward of 50 petals came again";
    CloseThePresentBox();

    SkipTime(TimeSpan::FromDays(DaysToTheLastDay + 1));
    StartTurns();
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), BlossomFestival);
    Harvest(tree);
    EXPECT_EQ(ServerPetals(), 100) << "the tree gives its most, and next month's petals start from none";
    OpenThePresentBox();
    EXPECT_TRUE(IsTextShown("コイン x 1000")) << "next month's festival pays its reward of 50 petals";
    EXPECT_TRUE(IsTextShown("りんご x 20"));
    Look("PresentBoxPointRewardsOfTheNextMonth");
}

// The moon-viewing festival opens where the game's day turns at the end of the blossom festival's prizes. The board
// that has not read the festival again knows from the periods which festival runs from then: the reeds, ripe, yield
// their dumplings here as at the server, and no coins.
TEST_F(FestivalHarvestJourney, AFestivalThatOpensAtTheDaysTurnYieldsItsPointsOnTheBoardAtOnce) {
    constexpr int ReedsDumplingCap = 50;
    const Cell reeds = StartWithRipeReedsBeforeTheDayTurns(DaysToTheLastPrizeDay);
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), BlossomFestival);
    LetTheDayTurn();
    const int coins = MyProfile().m_Coin;
    Harvest(reeds);
    const UserEventPointData* dumplings = MyItems().GetEventPointData(MoonFestival);
    EXPECT_EQ(dumplings ? dumplings->Num : 0, ReedsDumplingCap) << "the reeds' dumplings on the board";
    EXPECT_EQ(MyProfile().m_Coin, coins) << "the reeds yielded coins on the board";
    EditAccount([&](server::Player& player) {
        EXPECT_EQ(server::EventPointsOf(player, MoonFestival), ReedsDumplingCap);
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
}

// The moon-viewing festival ends where the game's day turns on the first. The dumplings ripe on the reeds go with it,
// on the board as at the server, and the player is told so once the board waits for the roll; the reeds then ripen
// coins.
TEST_F(FestivalHarvestJourney, DumplingsRipeWhenTheirFestivalEndsGoWithAWord) {
    StartWithRipeReedsBeforeTheDayTurns(DaysToTheLastDay);
    ASSERT_EQ(MyProfile().GetNowLimitedEventId(), MoonFestival);
    LetTheDayTurn();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("つきみまつりが終わりました")) << "the ripe dumplings went without a word";
    Look("FestivalClosedWithRipeDumplings");
    Tap("ok");
    WaitForNoDialog();
    EditAccount([&](server::Player& player) {
        const server::Decoration& planted = player.State<server::Decorations>().owned.back();
        EXPECT_EQ(server::RipeYield(player.game, planted).item, CoinItem);
    });
    EXPECT_EQ(Master().GetMasterDecopartsData(MoonReeds)->HarvestItemId(), CoinItem);
}

// The reward of 1000 petals is a hairpin, which a player holds once: to one who holds it, next month's festival sends
// what the outfit shop asks for it, which can be received, and not a copy that would wait in the box for ever.
TEST_F(FestivalHarvestJourney, AnOutfitRewardThatThePlayerHoldsComesAsItsPriceAndCanBeReceived) {
    constexpr int Hairpin = 6000501;
    Cell tree;
    StartTurns([&](server::Player& player) {
        player.State<server::Inventory>().outfitParts[Hairpin] = 1;
        // The rewards up to 700 petals were sent, and received.
        player.State<server::Inventory>().eventPoints[BlossomFestival] = 990;
        server::OnEventPointsGained::RunAll(player, BlossomFestival);
        player.State<server::PresentBox>() = {};
        tree = LandInARow(player, 1).front();
        Plant(player, BlossomTree, tree, player.game.now - BlossomSeconds);
    });
    Harvest(tree);
    ASSERT_EQ(ServerPetals(), 1000);
    OpenThePresentBox();
    EXPECT_FALSE(IsTextShown("さくらのかんざし x 1")) << "a copy of the hairpin that can never be received";
    EXPECT_TRUE(IsTextShown("ダイヤ x 10")) << "the outfit shop's price of the hairpin";
    EXPECT_TRUE(IsTextShown("もう持っているコーデのかわりのごほうびです"));
    Look("PresentBoxHeldOutfitReward");
    const int diamonds = MyProfile().m_Gem;
    Tap("ダイヤ x 10");
    WaitUntil("the diamonds", [&] { return MyProfile().m_Gem == diamonds + 10; });
    EXPECT_FALSE(IsTextShown("ダイヤ x 10"));
    CloseThePresentBox();
}

} // namespace

namespace {

class MultiEventNoticeJourney : public BoardJourney {
protected:
    /// Every region open, which unlocks the multi-destination events, at 13:20, twenty minutes into one.
    void StartWithinMultiDestination() {
        const auto openEverything = [](server::Player& player) { player.State<server::Board>().areaLevel = 7; };
        StartTurns(openEverything);
        SkipTime(TimeSpan::FromMinutes(80));
        StartTurns(openEverything);
    }

    Ref<Text> TimeLeft() { return FindAll("timeLeft").front()->Get<Text>(); }
    MultiButton& DetailButton() { return *FindComponent<MultiEventNotice>()->GetObject().GetInChildren<MultiButton>(); }

    /// Hours and minutes, both cut short.
    static std::string ExpectedTimeLeft() {
        const TimeSpan left = MyBoard().CloseTime() - GameNow();
        return "のこり" + std::to_string(left.Hours()) + "時間" + fmt::format("{:02}", left.Minutes()) + "分";
    }
};

TEST_F(MultiEventNoticeJourney, ItCountsDownEachMinuteHidesForDecoratingAndOpensTheSchedule) {
    StartWithinMultiDestination();
    ASSERT_TRUE(MyBoard().IsNowPlayableMultiDistination());
    WaitUntil("the notice", [] { return !FindAll("multiNotice").empty(); });
    EXPECT_EQ(TimeLeft()->GetText(), ExpectedTimeLeft());
    Look("MultiEventNotice");
    const std::string before = TimeLeft()->GetText();
    Wait(MultiEventNotice::UpdateSeconds + 1);
    EXPECT_EQ(TimeLeft()->GetText(), ExpectedTimeLeft());
    EXPECT_NE(TimeLeft()->GetText(), before);

    Tap("toDeco");
    WaitUntil("the decoration phase",
              [] { return BoardScene().currentPhase() == GameSceneController::GamePhase::Deco; });
    Wait(1);
    EXPECT_TRUE(FindAll("multiNotice").empty());
    Tap("toBoard");
    WaitUntil("the notice again", [] { return !FindAll("multiNotice").empty(); });
    Wait(1);

    const int schedules = CallCount("multigoal/todayschedule");
    Tap("multiNotice");
    WaitForDialog(MenuDialogId::MultiDestNotice);
    EXPECT_EQ(CallCount("multigoal/todayschedule"), schedules + 1);
    EXPECT_FALSE(DetailButton().interactable);
    PressKey(Key::Back);
    WaitForNoDialog();
    EXPECT_TRUE(DetailButton().interactable);
}

TEST_F(MultiEventNoticeJourney, AFailedScheduleLeavesTheButtonUsable) {
    StartWithinMultiDestination();
    WaitUntil("the notice", [] { return !FindAll("multiNotice").empty(); });
    Server().AddFault({.path = "multigoal/todayschedule", .value = server::Status::NotAllowed, .times = 1});
    Tap("multiNotice");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitUntil("the button", [this] { return DetailButton().interactable; });
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
}

} // namespace
