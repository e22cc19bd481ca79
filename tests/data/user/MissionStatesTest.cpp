/*
 * Tests the player's mission states and the pools from which the event missions are drawn. A pool
 * comes from master rows that share a span, and it holds a set number of chosen missions at a
 * time. The usual course is to check the pools against the clock and the running event, draw the
 * ids that are due, and restore a state for each drawn id. Refreshing or restoring the pools plays
 * the part of a new load of the board. The remaining tests look at slots, clears, rewards and
 * unlock entries.
 */
#include "tests/data/user/UserDataTest.h"

#include "data/master/MasterTime.h"
#include "data/user/MissionUnlock.h"

#include <gmock/gmock.h>

using namespace MasterData;
using namespace MissionDefs;

namespace {

constexpr int Blossoms = 800001;
constexpr int MoonViewing = 800002;

Ids IdsOf(const UserMissionData::List& states) {
    Ids ids;
    std::ranges::transform(states, std::back_inserter(ids), &UserMissionData::UserMissionInfo::Id);
    return ids;
}

class MissionStates : public UserDataTest {
protected:
    /// Missions 1 to 3 take turns for the next minute, during that limited event or any.
    void SetPool(SpanMethodDefine method, int heldAtATime, int eventId = 0) {
        std::vector<UnlockData> entries;
        // Without an event id the rows carry no unlock entry, and the pool is open during any
        // event.
        if (eventId != 0) entries.push_back({UnlockType::LimitedEvent, eventId, 1});
        std::vector<MasterMissionData> pool;
        for (const int id : {1, 2, 3}) {
            // The shared SpanKind makes the three rows one pool, and heldAtATime says how many of
            // them are out at once.
            pool.push_back({.Id = id,
                            .Category = Category::Event,
                            .SubCategory = SubCategory::Common,
                            .UnlockTimeUsed = true,
                            .UnlockTimeStart = ToSerialDay(Now()),
                            .UnlockTimeFinish = ToSerialDay(Now().AddSeconds(60)),
                            .UnlockDataList = entries,
                            .SpanKind = 9,
                            .SpanNum = heldAtATime,
                            .SpanMethod = method});
        }
        SetTable("mission", pool);
    }

    void Restore(int id, bool isRewarded = false) {
        // One flag fills both booleans, so a restored mission is either untouched by both or
        // through with both. Its value is 4, which later tests look for.
        missions.RestoreUserMissionsData(id, isRewarded, isRewarded, 4, 0, "", false, false);
    }

    Ids CheckAndDraw() {
        // The check brings the pools up to date with the clock and the event, so it has to come
        // before the draw.
        missions.CheckEventCommonMissions();
        return missions.CheckAndLotteryEventCommonMissions();
    }

    UserMissionData& missions = MyMissions();
};

} // namespace

TEST_F(MissionStates, ANewStateTakesTheSlotFreedLast) {
    for (const int id : {9, 5, 7, 3}) {
        Restore(id);
    }
    // The slots hold 9, 5, 7, 3. Removing 9 and then 7 frees the first and the third, and the
    // third, freed last, is filled first, by 1. Restoring 5 again updates it in place, and 2 takes
    // the first slot.
    missions.RemoveCommonMissionData(Ids{9, 7});
    Restore(1);
    Restore(5, true);
    missions.MissionAdd(2, 0, true, 1);
    EXPECT_EQ(IdsOf(missions.GetAllList()), (Ids{2, 5, 1, 3}));
    // The rewarded 5 is not displayed, and 2 comes last although it sits in the first slot.
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayList()), (Ids{1, 3, 2}));
}

TEST_F(MissionStates, AClearCountsOnceAndStaysDirtyThroughAnUpdate) {
    SetTable<MasterMissionData>("mission",
                                {{.Id = 1, .CaractorId = 300002}, {.Id = 2, .Category = Category::Campaign}});
    // Neither a campaign mission (2) nor one without a master row (99) may raise the reward mark,
    // which is why it is tested before each clear. Mission 1 comes last and raises it.
    for (const int id : {2, 99, 1}) {
        EXPECT_FALSE(missions.CanRewardCheck());
        Restore(id);
        missions.MissionClear(id, true);
        // The second clear must not raise the character's count again.
        missions.MissionClear(id, true);
    }
    EXPECT_TRUE(missions.CanRewardCheck());
    EXPECT_EQ(missions.CharacterMissionCountGet(300002), 1);

    // The update brings the value 8; the value before it, 4, is kept as the old one, and the dirty
    // mark of the clear survives.
    missions.UpdateUserMissionsData(1, true, false, 8, 0, "", false, false);
    EXPECT_TRUE(missions.MissionGet(1)->IsDirty);
    EXPECT_EQ(missions.MissionGet(1)->OldValue, 4);
}

TEST_F(MissionStates, ALoopGoesRoundAndSkipsWhatIsHeld) {
    SetPool(SpanMethodDefine::Loop, 2);
    Restore(1);
    Restore(3, true);
    // Rebuilds the pool from the restored states: 1 is held, and the rewarded 3 is up for
    // deletion.
    missions.CheckAndRestoreEventCommonMissions();
    EXPECT_EQ(missions.CheckAndGetDeleteMissionIds(), Ids{3});
    // The turn after 3 goes round to 1, which is held, and so on to 2.
    EXPECT_EQ(CheckAndDraw(), Ids{2});

    Restore(2);
    missions.SetDeleteEventCommonMission(1);
    // After 2 it is the turn of 3 again: a loop may bring back a mission that was dropped, unlike
    // the random draw below.
    EXPECT_EQ(CheckAndDraw(), Ids{3});
}

TEST_F(MissionStates, ARandomDrawAvoidsHeldAndDroppedMissions) {
    SetPool(SpanMethodDefine::Random, 3);
    Restore(1);
    Restore(2, true);
    missions.CheckAndRestoreEventCommonMissions();
    // One is held and 2 was just dropped, which leaves 3.
    EXPECT_EQ(CheckAndDraw(), Ids{3});

    Restore(3);
    EXPECT_EQ(CheckAndDraw(), Ids{});
    // Two of three places are filled and no mission may be drawn, so the pool goes on asking for a
    // draw.
    EXPECT_TRUE(missions.IsNeedLotteryEventCommonMission());
}

// A pool that knows nothing of a mission that the player holds, as a pool made afresh, does not draw it again over its
// progress, whether it draws at random or takes turns. The pool would hold all three at a time, so that a draw that
// forgot the held one would always take it.
TEST_F(MissionStates, ADrawLeavesOutAMissionThatThePlayerHolds) {
    for (const auto method : {SpanMethodDefine::Random, SpanMethodDefine::Loop}) {
        // Clears the pool of the previous round, so that the second method starts with one of its
        // own.
        missions.DeleteAllSpanEventCommonMission();
        SetPool(method, 3);
        Restore(1);
        missions.RefleshSpanEventCommonMission();
        const Ids drawn = CheckAndDraw();
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(2, 3)) << EnumName(method);
    }
}

TEST_F(MissionStates, APoolEndsJustAfterItsWindow) {
    SetPool(SpanMethodDefine::Loop, 2);
    missions.RefleshSpanEventCommonMission();
    EXPECT_EQ(CheckAndDraw(), (Ids{1, 2}));
    Restore(1);
    Restore(2);

    // The last second of the window still belongs to it: at 60 seconds nothing is due for
    // deletion, at 61 both missions are.
    Pass(60);
    missions.CheckEventCommonMissions();
    EXPECT_FALSE(missions.IsNeedDeleteEventCommonMission());
    Pass(1);
    missions.CheckEventCommonMissions();
    EXPECT_EQ(missions.CheckAndGetDeleteMissionIds(), (Ids{1, 2}));
    // Only the refresh takes the ended pool away; the check merely marks its missions.
    missions.RefleshSpanEventCommonMission();
    EXPECT_TRUE(missions.EventCommonMissions.empty());
}

// The limited events come back each month, and follow each other with no day between, inside one window of dates.
TEST_F(MissionStates, APoolOfAnotherEventWaitsWithItsProgressForThatEventsNextDays) {
    SetPool(SpanMethodDefine::Loop, 2, Blossoms);
    MyProfile().SetNowLimitedEventId(Blossoms);
    missions.RefleshSpanEventCommonMission();
    EXPECT_EQ(CheckAndDraw(), (Ids{1, 2}));
    // The test itself gives the drawn missions their states, with the progress of 4 that has to
    // outlast the other event.
    Restore(1);
    Restore(2);
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayListTimeUsed(Category::Event)), (Ids{1, 2}));

    MyProfile().SetNowLimitedEventId(MoonViewing);
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayList()), Ids{}) << "neither listed nor counted";
    EXPECT_EQ(CheckAndDraw(), Ids{}) << "nothing of the blossoms is drawn";
    EXPECT_EQ(missions.CheckAndGetDeleteMissionIds(), Ids{}) << "nor dropped";
    missions.RefleshSpanEventCommonMission();
    ASSERT_EQ(missions.EventCommonMissions.size(), 1u) << "the pool waits with its missions";
    EXPECT_EQ(missions.EventCommonMissions[0].ChosenMissions, (Ids{1, 2}));

    // The blossoms back while the game runs, with no new load of the board.
    MyProfile().SetNowLimitedEventId(Blossoms);
    EXPECT_EQ(CheckAndDraw(), Ids{}) << "the two held are still chosen";
    ASSERT_TRUE(missions.MissionGet(1));
    EXPECT_EQ(missions.MissionGet(1)->CurrentValue, 4);

    // The board's next load under the blossoms.
    missions.CheckAndRestoreEventCommonMissions();
    missions.RefleshSpanEventCommonMission();
    EXPECT_EQ(CheckAndDraw(), Ids{}) << "the two held are chosen again";
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayListTimeUsed(Category::Event)), (Ids{1, 2}));
}

// A mission of another festival that was cleared before that festival closed stays listed until its reward is taken.
TEST_F(MissionStates, AClearedMissionOfAFestivalThatClosedWaitsForItsReward) {
    SetPool(SpanMethodDefine::Random, 2, MoonViewing);
    MyProfile().SetNowLimitedEventId(MoonViewing);
    // Three stages side by side: 1 is in progress, 2 is cleared with its reward waiting, and 3 has
    // been rewarded. Only 2 may stay listed once the event changes.
    Restore(1);
    Restore(2);
    missions.MissionClear(2, true);
    missions.RestoreUserMissionsData(3, true, true, 4, 0, "", false, false);

    MyProfile().SetNowLimitedEventId(Blossoms);
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayListTimeUsed(Category::Event)), Ids{2});
    EXPECT_TRUE(missions.CanRewardCheck(Category::Event)) << "the badge says that a reward waits";
    missions.MissionRewardReceive(2, true);
    EXPECT_EQ(IdsOf(missions.GetCurrentDisplayList()), Ids{});
}

TEST_F(MissionStates, ANegativeValueTurnsAnUnlockEntryRound) {
    MyProfile().SetNowLimitedEventId(Blossoms);
    MyProfile().m_UserLevel = 10;
    MyProfile().m_HappyPoint[8] = 50;
    Restore(1, true);
    using enum UnlockType;
    // A positive number is a minimum and a negative one a maximum: level 10 passes 10 and -10 but
    // fails 11 and -9. For a mission, -1 asks that it is not done; for a decoration, that none is
    // owned. An unknown type never passes.
    const std::pair<UnlockData, bool> cases[] = {{{Level, 0, 10}, true},
                                                 {{Level, 0, 11}, false},
                                                 {{Level, 0, -10}, true},
                                                 {{Level, 0, -9}, false},
                                                 {{Mission, 1, 0}, true},
                                                 {{Mission, 1, -1}, false},
                                                 {{DecoParts, 5, -1}, true},
                                                 {{HappyPointKyusyu, 0, 50}, true},
                                                 {{HappyPoint, 0, 50}, false},
                                                 {{UnlockType{40}, 0, 0}, false},
                                                 {{LimitedEvent, Blossoms, 1}, true},
                                                 {{LimitedEvent, MoonViewing, 1}, false}};
    for (const auto& [entry, passes] : cases) {
        // The blank entry in front must neither block the mission nor end the check before the
        // real entry.
        EXPECT_EQ(MeetsUnlockEntries({.UnlockDataList = {{}, entry}}), passes) << ToJson(entry);
    }
}
