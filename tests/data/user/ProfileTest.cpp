/*
 * Checks the profile's moves, waiting times, currencies, badges and outfit bonuses. The time tests
 * set a clock string or spend moves, let seconds pass and read the counts again, so their steps
 * build on each other. The outfit tests go from the plain combining of two bonuses to a worn
 * outfit whose bonuses come from several master tables.
 */
#include "tests/data/user/UserDataTest.h"

#include "data/master/MasterTime.h"
#include "data/wire/BatchInfo.h"

using namespace MasterData;
using AvatarDefs::TargetParameter;
using Profile = UserDataTest;

TEST_F(Profile, AMoveReturnsAfter301SecondsAndTheRestCountsOn) {
    // Spends 15 of 20 moves; at five minutes each, the missing 15 need 75 minutes.
    MyProfile().SubMoveNum(15);
    EXPECT_EQ(MyProfile().NumMoveRecoveryRemainTimeToString(), "05:00");
    EXPECT_EQ(MyProfile().RecoveryRemainTimeToString(), "75:00");

    struct Step {
        int seconds, moves, toNextMove;
    };
    // A move returns only once more than 300 seconds have gone by, and the clock then goes on from
    // 300, not from the moment of reading. The moves therefore come at 301, 601 and 901 seconds in
    // total, and at 300 and 900 the wait shows 0 with the move still out.
    for (const Step step : {Step{300, 5, 0}, {1, 6, 299}, {599, 7, 0}, {1, 8, 299}, {1'000'000, 20, 0}}) {
        Pass(step.seconds);
        EXPECT_EQ(MyProfile().NumMove(), step.moves);
        EXPECT_EQ(MyProfile().NumMoveRecoveryRemainSeconds(), step.toNextMove);
    }
    // Full moves stop the clock, which is stored as "0".
    EXPECT_EQ(MyProfile().m_NumMoveUpdateAt, "0");
}

TEST_F(Profile, AnUnreadableRefillClockCountsFromNow) {
    MyProfile().InitialMoveNum(5);
    MyProfile().RecoveryRemainTimeDirectSet("");
    Pass(301);
    EXPECT_EQ(MyProfile().NumMove(), 6);

    MyProfile().m_NumMoveUpdateAt = "yesterday";
    // Reading the bad clock replaces it with the present time, and the 301 seconds count from
    // there.
    Pass(0);
    Pass(301);
    EXPECT_EQ(MyProfile().NumMove(), 7);
}

TEST_F(Profile, ALevelUpStopsAtTwiceTheMaximum) {
    MyProfile().SubMoveNum(5);
    // 15 + 30 would be 45, but twice the maximum of 20 is the limit. Above the maximum, time
    // neither adds nor removes moves.
    EXPECT_EQ(MyProfile().LevelUpMoveNum(30), 40);
    Pass(1000);
    EXPECT_EQ(MyProfile().NumMove(), 40);
}

TEST_F(Profile, TheShuffleWaitIsRoundedUpToTheMinute) {
    // The wait is four hours, 14400 seconds. After 10801 there are 3599 left, shown as a full
    // hour; after 14339 there are 61, shown as two minutes. A wait long over shows zero.
    const std::pair<int, const char*> cases[] = {{0, "04:00"}, {10801, "01:00"}, {14339, "00:02"}, {20000, "00:00"}};
    for (const auto& [secondsAgo, text] : cases) {
        MyProfile().DistinationShuffleTimeDirectSet(Now().AddSeconds(-secondsAgo).ToString("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(MyProfile().ShuffleRemainTimeToString(), text);
    }
}

TEST_F(Profile, AGainPastTheCapIsRefusedAndALossAlwaysApplies) {
    struct Case {
        int held, change, result;
    };
    MyProfile().m_MaxApple = 100;
    // 95 + 10 would pass 100, so nothing is added at all. A loss applies even above the cap and
    // stops at 0. INT_MAX checks that the sum does not overflow into a loss.
    for (const Case apples : {Case{95, 5, 100}, {95, 10, 95}, {150, -10, 140}, {5, -10, 0}, {95, INT_MAX, 95}}) {
        MyProfile().SetApple(apples.held);
        EXPECT_EQ(MyProfile().AddApple(apples.change), apples.result);
    }
    MyProfile().m_Coin = 9'999'998;
    EXPECT_EQ(MyProfile().AddCoin(2), 9'999'998);
    EXPECT_EQ(MyProfile().AddCoin(1), 9'999'999);
}

TEST_F(Profile, TakesTheServersSetNumberAndBadges) {
    // The server counts the sets from 1, so 3 means index 2; numbers outside 1 to 3 fall back to
    // the first set.
    for (const auto& [number, set] : {std::pair{0, 0}, {1, 0}, {3, 2}, {4, 0}, {-2, 0}}) {
        MyProfile().TakeSelectedWear(number);
        EXPECT_EQ(MyProfile().m_SelectedWear, set);
    }
    MyProfile().TakeBadges(*FromJson<BatchInfo>(R"({"gacha_free": [{"free": 1}, {"free": 2}]})"));
    // This batch does not mention the gacha, whose count of 1 + 2 must stay.
    MyProfile().TakeBadges(*FromJson<BatchInfo>(R"({"friend": 4})"));
    EXPECT_EQ(MyProfile().NotificationCount(MenuDefs::GlobalMenuType::Gacha), 3);
    EXPECT_EQ(MyProfile().NotificationCount(MenuDefs::GlobalMenuType::Friend), 4);
}

TEST_F(Profile, TwoBonusesCombineWithoutLosingAPercent) {
    struct Case {
        TargetParameter target;
        int rank, series, hundredths;
    };
    using enum TargetParameter;
    // Raising bonuses are added, 10 and 5 giving 115, while reductions are multiplied: 0.9 * 0.8 =
    // 0.72. A value such as 1.15 has no exact binary form, so simply cutting off its hundredths
    // could lose one.
    for (const Case bonus : {Case{DecoHarvest, 10, 5, 115},
                             {DecoHarvest, 5, 0, 105},
                             {BlueCoinAdd, 0, 18, 118},
                             {RosamelCoinSub, 10, 20, 72}}) {
        OutfitBonus rank{};
        OutfitBonus series{};
        rank[static_cast<int>(bonus.target)] = bonus.rank;
        series[static_cast<int>(bonus.target)] = bonus.series;
        UserAvatarWearSetData outfit;
        outfit.BonusInport(rank, series);
        EXPECT_EQ(outfit.totalBonusPer().GetCollectIntValue(bonus.target), bonus.hundredths);
    }
}

TEST_F(Profile, TheWornOutfitRaisesHarvests) {
    constexpr int Coin = 100001;
    constexpr int Crystal = 400001;
    SetTable<MasterCordeData>("corde", {{.Id = 1, .SeriesId = 9, .DressingPoint = 30},
                                        {.Id = 2, .SeriesId = 9, .EventBonusId = 5, .EventBonusParam = 3}});
    // Outfit 1 alone has the 30 points that reach the second border, worth 7 percent.
    SetTable<MasterCordeDressPointData>(
        "cordedresspoint", {{.Id = 1}, {.Id = 2, .BorderValue = 30, .ParameterCorrectValue = {0, 0, 0, 7}}});
    SetTable<MasterCordeSerieseData>(
        "cordeseriese", {{.Id = 9, .CategoryElementId = {1, 2}, .ParamaterCorrectValue = {0, 0, 0, 0, 0, 0, 0, 100}}});
    SetTable<MasterCordeEventBonusData>("code_event_bonus", {{.Id = 5,
                                                              .TargetId = Crystal,
                                                              .SerialStartTime = ToSerialDay(Now()),
                                                              .SerialEndTime = ToSerialDay(Now().AddSeconds(60))}});
    const auto harvest = [](int amount, int item) {
        return MyProfile().AvatarWearBonus_DecoHarvestCorrectValue(amount, item);
    };

    MyProfile().AvatarWearSet(0, Ids{1});
    // As a float, 1.07 lies slightly above its decimal value, so 100 times it rounds up to 108.
    // The crystal gets nothing from this bonus.
    EXPECT_EQ(harvest(100, Coin), 108);
    EXPECT_EQ(harvest(100, Crystal), 100);

    MyProfile().AvatarWearSet(0, Ids{1, 2, 12345});
    // Wearing both parts completes the series, whose 100 percent doubles 1.07. The unknown 12345
    // is ignored.
    EXPECT_EQ(MyProfile().AvatarWearBonus_DecoHarvest(), 2.14f);
    // Crystals gain only the 3 percent of the event bonus, and an empty harvest stays empty.
    EXPECT_EQ(harvest(100, Crystal), 103);
    EXPECT_EQ(harvest(0, Crystal), 0);
    Pass(60);
    // The end of the event bonus is exclusive: at exactly 60 seconds it no longer counts.
    EXPECT_EQ(harvest(100, Crystal), 100);
}
