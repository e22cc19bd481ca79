#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "events/login/EventLoginBonusWindow.h"
#include "events/login/LoginBonusItem.h"
#include "events/login/LoginBonusPickupWindow.h"
#include "server/Feature.h"
#include "server/player/FriendBonus.h"
#include "server/player/LoginBonuses.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/FaultWatch.h"
#include "ui/widgets/UIRawImageDownload.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int FirstTripSheet = 1; // Seven days, no loop.
constexpr int DailySheet = 2;     // Ten days, looping.
constexpr int BlossomSheet = 3;   // An event sheet of seven days.
constexpr int FriendBonusSheet = 0;
constexpr float EffectPatience = 8;

class LoginBonusJourney : public BoardJourney {
protected:
    /// Makes only the sheets given due today, each with so many days already received; the banners stay seen unless
    /// asked for.
    void PrepareDue(std::map<int, int> receivedDays, bool withBanners = false) {
        EditAccount([&](server::Player& player) {
            const int today = server::GameDay(player.game.now);
            auto& state = player.State<server::LoginBonusState>();
            for (const int sheet : {FirstTripSheet, DailySheet, BlossomSheet, FriendBonusSheet}) {
                const auto due = receivedDays.find(sheet);
                state.sheets[sheet] = {due != receivedDays.end() ? due->second : 0,
                                       due != receivedDays.end() ? today - 1 : today};
            }
            if (withBanners) state.pickupSeenOn.clear();
        });
    }

    Ref<LoginBonusWindow> Sheet() const { return FindComponent<LoginBonusWindow>(); }

    void WaitUntilCloseArmed() {
        WaitUntil("the end of the effects", [this] { return Sheet() && Sheet()->IsCloseArmed(); }, EffectPatience);
    }

    void TapAway() { TapAt(Service<Screen>().Size() * 0.5f); }

    void CloseNews() {
        WaitForDialog(MenuDialogId::News);
        Tap("close");
    }

    std::vector<bool> Stamps() const {
        std::vector<bool> stamps;
        for (const auto& item : Sheet()->Items())
            stamps.push_back(item->GetObject().IsActive() && item->IsStamped());
        return stamps;
    }
};

TEST_F(LoginBonusJourney, DayThreeStampsItsCellSparklesOnTomorrowAndOnlyThenCloses) {
    LaunchPrepared();
    PrepareDue({{FirstTripSheet, 2}});
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::LoginBonus);
    EXPECT_EQ(CallCount("loginbonus/get"), 1);
    const auto& items = Sheet()->Items();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(items[0]->IsStamped());
    EXPECT_TRUE(items[1]->IsStamped());
    for (int hidden = 7; hidden < 10; ++hidden)
        EXPECT_FALSE(items[hidden]->GetObject().IsActive()) << hidden;

    WaitUntil("the sparkle on day four", [&] { return items[3]->IsSparkling(); }, EffectPatience);
    EXPECT_TRUE(items[2]->IsStamped());
    EXPECT_FALSE(items[4]->IsStamped());
    TapAway();
    Step(2);
    EXPECT_EQ(ReadyDialog(), MenuDialogId::LoginBonus) << "a tap during the effects closed the sheet";

    WaitUntilCloseArmed();
    Look("LoginBonusDayThree");
    // The day's reward waits in the present box, and the sheet says so: the wallet does not change with it.
    EXPECT_TRUE(IsTextShown("ごほうびは、プレゼントボックスに届きます。"));
    TapAway();
    CloseNews();
    WaitForTurn();
    EditAccount([](server::Player& player) {
        const auto& presents = player.State<server::PresentBox>().presents;
        ASSERT_EQ(presents.size(), 1u);
        EXPECT_EQ(presents.front().reward.type, server::RewardType::Dice);
        EXPECT_EQ(player.State<server::LoginBonusState>().sheets.at(FirstTripSheet).receivedDays, 3);
    });
    EXPECT_FALSE(MyProfile().m_IsNowLogin);
}

// The last day's stamp completes the sheet; the tag that says so leaves that day's label and count in sight.
TEST_F(LoginBonusJourney, TheCompletedTagLeavesTheLastDaysLabelInSight) {
    LaunchPrepared();
    PrepareDue({{FirstTripSheet, 6}});
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::LoginBonus);
    WaitUntilCloseArmed();
    const Object& lastDay = Sheet()->Items()[6]->GetObject();
    const Rect tag = ScreenRect(*lastDay.FindChild("completed"));
    for (const char* label : {"dayFrame", "countFrame"}) {
        EXPECT_FALSE(tag.Overlaps(ScreenRect(*lastDay.FindChild(std::string("front/") + label))))
            << "the tag covers the " << label;
    }
    Look("LoginBonusCompleted");
}

TEST_F(LoginBonusJourney, AFullLoopingSheetOpensAFreshOneAndAnEventSheetWearsItsColours) {
    LaunchPrepared();
    PrepareDue({{DailySheet, 9}, {BlossomSheet, 0}});
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::LoginBonus);
    WaitUntilCloseArmed();
    EXPECT_EQ(Stamps(), std::vector<bool>(10, true));
    TapAway();

    WaitUntil("the fresh sheet", [this] { return Sheet() && !Sheet()->Items()[0]->IsStamped(); });
    WaitUntil("the sparkle on day one", [this] { return Sheet()->Items()[0]->IsSparkling(); }, EffectPatience);
    WaitForDialog(MenuDialogId::LoginBonus);
    Look("LoginBonusFreshSheet");
    WaitUntilCloseArmed();
    TapAway();

    WaitForDialog(MenuDialogId::EventLoginBonus);
    const auto event = FindComponent<EventLoginBonusWindow>();
    WaitUntilCloseArmed();
    Look("EventLoginBonus");
    const auto front = event->Items()[0]->GetObject().FindChild("front")->Get<Image>();
    EXPECT_EQ(front->color, *Color::Parse("#fffaf5"));
    TapAway();
    CloseNews();
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/get"), 2);
}

TEST_F(LoginBonusJourney, TheFriendBonusBannersAndNewsFollowOnceAndTheNextTurnShowsNothing) {
    LaunchPrepared();
    PrepareDue({{FriendBonusSheet, 0}}, true);
    EditAccount([](server::Player& player) {
        auto& tally = player.State<server::FriendBonusTally>();
        tally = {.contactCount = 2, .goodCount = 3, .friendPoints = 40, .harvestCount = 1, .harvestCoins = 120};
    });
    const CollectedLines log;
    EnterBoardBeforeLoginNotices();

    // The bonus waits in the present box, and the notices say so: nothing held changes with them.
    WaitForDialog(MenuDialogId::Decide);
    const int coins = MyProfile().m_Coin;
    EXPECT_TRUE(IsTextShown("2人の旅人とすれちがいました。"));
    EXPECT_TRUE(IsTextShown("フレンドポイントが40ポイント、プレゼントボックスに届きました。"));
    Look("FriendBonusContact");
    Tap("ok");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("1人のフレンドがあなたの町で収穫しました。"));
    EXPECT_TRUE(IsTextShown("コインが120、プレゼントボックスに届きました。"));
    Look("FriendBonusHarvest");
    Tap("ok");
    EXPECT_EQ(MyProfile().m_Coin, coins);

    for (int banner = 0; banner < 3; ++banner) {
        WaitForDialog(MenuDialogId::LoginBonusPickupBanner);
        if (banner == 1) {
            Tap("never");
            const auto window = FindComponent<LoginBonusPickupWindow>();
            WaitUntil("the banner", [&] { return window->GetObject().GetInChildren<UIRawImageDownload>()->IsDone(); });
            Look("LoginBonusPickupBanner");
        }
        // A tap anywhere closes the window, as its hint says: on the hint itself, the close button or the picture.
        if (banner == 1) {
            Tap("close");
        } else {
            TapAt(ScreenRect(*FindAll(banner == 0 ? "tapClose" : "banner").front()).Center());
        }
        WaitUntil("the next window", [this] { return ReadyDialog() != MenuDialogId::LoginBonusPickupBanner; });
    }
    CloseNews();
    WaitForTurn();

    const auto views = Server().Requests("loginbonus/pickup/view");
    ASSERT_EQ(views.size(), 1u);
    const auto sent = nlohmann::json::parse(views.front().body);
    EXPECT_EQ(sent.at("login_bonus_ids"), nlohmann::json({2, 3, 4}));
    EXPECT_EQ(sent.at("not_view_ever"), nlohmann::json({3}));
    // The login-bonus lines are written by a player's build too.
    EXPECT_THAT(log.Lines(), testing::IsSupersetOf({"LoginBonusGet SUCCESS", "LoginBonusCheck SUCCESS",
                                                    "LoginBonusPickupView Result:0", "LoginBonusPickupView SUCCESS"}));
    EXPECT_TRUE(MyProfile().m_IsResetDailyMission == false);

    const int checks = CallCount("loginbonus/check");
    Roll(1);
    WalkTo(*LitPanels().front());
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/check"), checks);
    EXPECT_EQ(CallCount("loginbonus/get"), 1);
}

TEST_F(LoginBonusJourney, WhatSimulatedFriendsDidShowsInTheDailyFriendBonus) {
    LaunchPrepared();
    PrepareDue({{FriendBonusSheet, 0}});
    EditAccount([](server::Player& player) {
        const std::vector<int>& neighbours = server::SimulatedPlayers(player.game);
        for (size_t index = 0; index < 10; ++index)
            server::BefriendBoth(player, *player.game.FindPlayer(neighbours.at(index)));
    });
    EnterBoardBeforeLoginNotices();

    WaitForDialog(MenuDialogId::Decide);
    // The bonus has one name on every notice of it and in the present box: this one's title is not a name of its own.
    EXPECT_TRUE(IsTextShown("フレンドボーナス"));
    EXPECT_FALSE(IsTextShown("ふれあい"));
    const auto& bonus = MyProfile().m_GetFriendBonus;
    ASSERT_TRUE(bonus);
    EXPECT_GT(bonus->contact_count, 0);
    EXPECT_TRUE(IsTextShown(std::to_string(bonus->contact_count) + "人の旅人とすれちがいました。"));
    Look("FriendBonusFromFriends");
    Tap("ok");
    if (bonus->harvest_friend_count > 0) {
        WaitForDialog(MenuDialogId::Decide);
        Tap("ok");
    }
    CloseNews();
    WaitForTurn();
}

// With nothing from friends the notice says so, without a day before, which a player made today never had.
TEST_F(LoginBonusJourney, AFriendBonusOfNothingNamesNoDayBefore) {
    LaunchPrepared();
    PrepareDue({{FriendBonusSheet, 0}});
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("フレンドボーナスはありませんでした。"));
    EXPECT_FALSE(IsTextShown("きのう"));
    Look("FriendBonusNone");
    Tap("ok");
    CloseNews();
    WaitForTurn();
}

TEST_F(LoginBonusJourney, AFailedReceiptShowsNoSheetAndLeavesTheLoopForTheNews) {
    LaunchPrepared();
    PrepareDue({{FirstTripSheet, 2}}, true);
    Server().AddFault({.path = "loginbonus/get", .value = server::Status::NotAllowed, .times = 1});
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    CloseNews();
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/get"), 1) << "the sheet is not asked for again";
    EXPECT_EQ(CallCount("loginbonus/pickup/view"), 0);
    EXPECT_FALSE(MyProfile().m_IsLoginBonus);
}

// A sheet that falls due while the banners are shown, as when the day turns over meanwhile, is received and shown in
// that login, after the banners, which are not shown again.
TEST_F(LoginBonusJourney, ASheetDueAfterTheBannersIsShownInTheSameLogin) {
    LaunchPrepared();
    PrepareDue({}, true);
    EnterBoardBeforeLoginNotices();
    WaitForDialog(MenuDialogId::LoginBonusPickupBanner);
    PrepareDue({{FirstTripSheet, 2}});
    for (int banner = 0; banner < 3; ++banner) {
        WaitForDialog(MenuDialogId::LoginBonusPickupBanner);
        Tap("close");
        WaitUntil("the next window", [this] { return ReadyDialog() != MenuDialogId::LoginBonusPickupBanner; });
    }
    WaitForDialog(MenuDialogId::LoginBonus);
    WaitUntilCloseArmed();
    TapAway();
    CloseNews();
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/get"), 1);
    EXPECT_EQ(CallCount("loginbonus/pickup/view"), 1);
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::LoginBonusState>().sheets.at(FirstTripSheet).receivedDays, 3);
    });
}

// The banners come last, and once in a login: a server that lists them again, as one that could not mark them as seen,
// does not show them for ever.
TEST_F(LoginBonusJourney, BannersThatTheServerListsAgainAreShownOnce) {
    LaunchPrepared();
    PrepareDue({}, true);
    Server().AddFault({.path = "loginbonus/pickup/view",
                       .kind = server::Fault::Kind::Answer,
                       .text = nlohmann::json({{"Status", 0}}).dump()});
    EnterBoardBeforeLoginNotices();
    for (int banner = 0; banner < 3; ++banner) {
        WaitForDialog(MenuDialogId::LoginBonusPickupBanner);
        Tap("close");
        WaitUntil("the next window", [this] { return ReadyDialog() != MenuDialogId::LoginBonusPickupBanner; });
    }
    const auto isBannerOrNews = [this] {
        return ReadyDialog() == MenuDialogId::News || ReadyDialog() == MenuDialogId::LoginBonusPickupBanner;
    };
    WaitUntil("the news, or a banner again", isBannerOrNews);
    ASSERT_EQ(ReadyDialog(), MenuDialogId::News) << EnumName(ReadyDialog()) << " is open: the banners came again";
    CloseNews();
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/pickup/view"), 1);
}

// The banner that came without its id names nothing and is left out; the other two are shown, once.
TEST_F(LoginBonusJourney, ABannerWithoutItsIdIsLeftOut) {
    LaunchPrepared();
    PrepareDue({}, true);
    Server().AddFault({.path = "loginbonus/check",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RowWithoutKey,
                       .field = "Pickup.login_bonus_id"});
    EnterBoardBeforeLoginNotices();
    for (int banner = 0; banner < 2; ++banner) {
        WaitForDialog(MenuDialogId::LoginBonusPickupBanner);
        Tap("close");
        WaitUntil("the next window", [this] { return ReadyDialog() != MenuDialogId::LoginBonusPickupBanner; });
    }
    CloseNews();
    WaitForTurn();
    EXPECT_EQ(CallCount("loginbonus/pickup/view"), 1);
}

} // namespace
