/*
 * Tests three reports on a player's holdings, which return readable lines: DifferencesFromServer
 * and ShownAboveServer set the client's data against the server's, while LostSince sets the server
 * against an earlier snapshot of itself. The fixture gives the account known decorations, items
 * and crystals, and picks a mission to work on. The tests then alter the state inside EditAccount
 * and compare the lines returned with the expected text. Where a test runs through a table of
 * cases, it puts the state back after each one, so that no change leaks into the next.
 */
#include "tools/rig/HoldingsCheck.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionRules.h"
#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/Effects.h"
#include "server/player/EventPoints.h"
#include "server/player/Holdings.h"
#include "server/player/Missions.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/LostHoldings.h"
#include "tools/rig/ShownAboveServer.h"

#include <fmt/format.h>

namespace {

constexpr int Statue = 51000002;
constexpr int OneDie = 100011;
constexpr int Crystal = 400001;

/// A mission of the prepared account that counts events, such as throws, and is not yet cleared.
int CountedMission(server::Player& player) {
    // The first match is enough, since the tests need some counted mission and not a particular
    // one. A mission without a master record is passed over, as its kind cannot be told.
    for (const auto& [id, mission] : player.State<server::Missions>().held) {
        const auto* master = Master().GetMasterMissionData(id);
        if (master && !MissionRules::IsMeasured(*master) && !mission.achieved) return id;
    }
    // 0 stands for no match, and SetUp fails on it.
    return 0;
}

/// The story's missions that the prepared account holds, which stay rewarded once rewarded.
std::vector<int> StoryMissions(server::Player& player) {
    std::vector<int> ids;
    for (const auto& [id, mission] : player.State<server::Missions>().held) {
        const auto* master = Master().GetMasterMissionData(id);
        if (master && master->Category == MissionDefs::Category::Main) ids.push_back(id);
    }
    return ids;
}

// Builds a reward call as the server would have recorded it, for GivenUp::Note to read. The
// doubled braces come out as single ones: mission 7 with status 0 gives the body {"mission_id":7}
// and the answer {"Status":0}.
server::RecordedRequest RewardRequest(int mission, int status) {
    return {.path = "mission/reward",
            .body = fmt::format(R"({{"mission_id":{}}})", mission),
            .answer = fmt::format(R"({{"Status":{}}})", status)};
}

class HoldingsCheckJourney : public BoardJourney {
protected:
    void SetUp() override {
        BoardJourney::SetUp();
        StartTurns([](server::Player& player) {
            auto& owned = player.State<server::Decorations>().owned;
            // The ids are fixed so that the tests can name the decorations in their expected
            // lines. Both are copies of one master, which lets a test remove one and see the
            // copies go from 2 to 1. No level is given here, and the tests count on it reading 1.
            owned.push_back({.id = 9001, .masterId = Statue});
            owned.push_back({.id = 9002, .masterId = Statue});
            player.State<server::Inventory>().boardItems[OneDie] = 3;
            player.State<server::Inventory>().crystals[Crystal] = 4;
        });
        // Picked from the account as it stands after StartTurns, so the id belongs to a mission
        // that is really held.
        EditAccount([this](server::Player& player) { m_Mission = CountedMission(player); });
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_Mission
        // without checking it for 0 again.
        ASSERT_NE(m_Mission, 0) << "the prepared account holds a mission that counts events";
    }

    // Id of the mission that the tests alter, 0 until SetUp has found one.
    int m_Mission = 0;
};

// The missions are compared one by one: a progress, a receipt or a mission that one side alone holds is a difference.
TEST_F(HoldingsCheckJourney, SeesEveryMissionThatDiffersFromTheServers) {
    // The client's value stays put while the server's is changed, so the expected lines can be
    // written in advance. With a progress of 2, the first case sets 5 on the server and expects
    // "progress 2 here, 5 on the server".
    const int progress = MyMissions().MissionGet(m_Mission)->CurrentValue;
    const struct {
        const char* change;
        std::function<void(server::Missions&)> onServer;
        std::string difference;
    } cases[] = {
        {"progress", [&](server::Missions& missions) { missions.held.at(m_Mission).current_value = progress + 3; },
         fmt::format("mission {} progress {} here, {} on the server", m_Mission, progress, progress + 3)},
        {"receipt", [&](server::Missions& missions) { missions.held.at(m_Mission).rewarded = 1; },
         fmt::format("mission {} received 0 here, 1 on the server", m_Mission)},
        {"held here alone", [&](server::Missions& missions) { missions.held.erase(m_Mission); },
         fmt::format("mission {} is held here, and not on the server", m_Mission)},
        {"held there alone",
         [&](server::Missions& missions) { missions.held[m_Mission + 1000000] = {.mission_id = m_Mission + 1000000}; },
         fmt::format("mission {} is not held here, and held on the server", m_Mission + 1000000)},
    };
    // Both sides must agree at the start, or a line found below could not be put down to the
    // change of its case.
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
    for (const auto& each : cases) {
        EditAccount([&](server::Player& player) {
            // A full copy, put back after the check. The check is an EXPECT, because a failed
            // ASSERT would leave the lambda before the missions are restored.
            const server::Missions kept = player.State<server::Missions>();
            each.onServer(player.State<server::Missions>());
            EXPECT_THAT(DifferencesFromServer(player), testing::ElementsAre(each.difference)) << each.change;
            player.State<server::Missions>() = kept;
        });
    }
}

// The board items in force, each by its user, the road block, each decoration's level and the points of the festival
// in force are compared as the server holds them; an effect's turns left are not.
TEST_F(HoldingsCheckJourney, SeesTheEffectsTheRoadBlockAndTheLevelsThatDiffer) {
    // Held as a single map id, which is also how the expected line prints it between the brackets.
    const int block = server::MapId(12, 34);
    const struct {
        const char* change;
        std::function<void(server::Player&)> onServer;
        std::vector<std::string> differences;
    } cases[] = {
        {"an effect there",
         [](server::Player& player) {
             player.State<server::Effects>().inForce.push_back({server::EffectUser::Rival, OneDie, 2});
         },
         {fmt::format("item {} by the rival in force on the server, not here", OneDie)}},
        {"a road block there",
         [&](server::Player& player) { player.State<server::Effects>().roadBlock = block; },
         {fmt::format("road blocks [] here, [{}] on the server", block)}},
        {"a higher level there",
         [](server::Player& player) { player.State<server::Decorations>().Get(9001).level = 3; },
         {"decoration 9001 level 1 here, 3 on the server"}},
        {"the festival's points read 0 here",
         [](server::Player& player) {
             // This case alters the client too. Its list of points is started anew and given a 0
             // for the running festival, so the expected line reads 0 whatever the list held
             // before, against the 120 set on the server.
             const int festival = server::RunningEventId(player.game);
             player.State<server::Inventory>().eventPoints[festival] = 120;
             MyItems().Initialize_EventPoint();
             MyItems().AddEventPointData(festival, 0);
         },
         {"festival points 0 here, 120 on the server"}},
    };
    EditAccount([](server::Player& player) {
        // The festival case files its points under this id, so a festival must be running and both
        // sides must name the same one.
        const int festival = server::RunningEventId(player.game);
        ASSERT_NE(festival, 0) << "a festival runs for the prepared account";
        ASSERT_EQ(MyProfile().GetNowLimitedEventId(), festival) << "and the device knows it";
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
    for (const auto& each : cases) {
        EditAccount([&](server::Player& player) {
            // Copies of the states that the cases change. The points come from the client and are
            // copied by value, because the list they come from is emptied before it is filled
            // again from this copy.
            const server::Effects effects = player.State<server::Effects>();
            const server::Decorations decorations = player.State<server::Decorations>();
            const server::Inventory inventory = player.State<server::Inventory>();
            const std::vector<UserEventPointData> points = MyItems().EventPointList();
            each.onServer(player);
            // The lines must match in number, text and order, so an extra line fails the case as
            // surely as a missing one.
            EXPECT_THAT(DifferencesFromServer(player), testing::ElementsAreArray(each.differences)) << each.change;
            player.State<server::Effects>() = effects;
            player.State<server::Decorations>() = decorations;
            player.State<server::Inventory>() = inventory;
            // The client's points are not part of the server's states restored above, so they are
            // rebuilt entry by entry from the copy.
            MyItems().Initialize_EventPoint();
            for (const UserEventPointData& held : points) {
                MyItems().AddEventPointData(held.MasterId, held.Num);
            }
        });
    }
}

// Only what the device shows above the server's count counts, each holding in a line; a count shown below it, as
// after a purchase that the device has not heard of, is no reward offered twice.
TEST_F(HoldingsCheckJourney, SeesWhatTheDeviceShowsAboveTheServer) {
    // This alters the client's own mission, and it stays visible and cleared through all the
    // cases. It then has a reward to offer, which becomes a fault to report in the last case,
    // where the server has already marked it as rewarded.
    const auto mine = MyMissions().MissionGet(m_Mission);
    mine->IsVisible = true;
    mine->IsClear = true;
    // The expected lines are formatted here, before any case runs, from what the client shows.
    // With 50 diamonds shown, the third case leaves 45 on the server and expects "diamonds 50
    // shown, 45 on the server". Removing one decoration gives two lines, one for the total and one
    // for the copies of its master.
    const struct {
        const char* change;
        std::function<void(server::Player&)> onServer;
        std::vector<std::string> above;
    } cases[] = {
        {"nothing", [](server::Player&) {}, {}},
        {"more coins there", [](server::Player& player) { player.State<server::Wallet>().coins += 10; }, {}},
        {"fewer diamonds there",
         [](server::Player& player) { player.State<server::Wallet>().gems = MyProfile().m_Gem - 5; },
         {fmt::format("diamonds {} shown, {} on the server", MyProfile().m_Gem, MyProfile().m_Gem - 5)}},
        {"an item used there",
         [](server::Player& player) { player.State<server::Inventory>().boardItems[OneDie] = 2; },
         {fmt::format("item {} 3 shown, 2 on the server", OneDie)}},
        {"a crystal sold there",
         [](server::Player& player) { player.State<server::Inventory>().crystals.erase(Crystal); },
         {fmt::format("crystal {} 4 shown, 0 on the server", Crystal)}},
        {"a decoration gone there",
         [](server::Player& player) { player.State<server::Decorations>().Remove(9002); },
         {fmt::format("decorations {} shown, {} on the server", MyItems().GetDecopartsTotalNum(),
                      MyItems().GetDecopartsTotalNum() - 1),
          fmt::format("copies of decoration {} 2 shown, 1 on the server", Statue)}},
        {"a lower level there",
         [](server::Player& player) {
             // Both sides are set, so the client shows 2 against 1. The states saved in the loop
             // cover the server alone, which is why the loop also resets this level by hand.
             MyItems().GetDecopartsData(9001)->Level = 2;
             player.State<server::Decorations>().Get(9001).level = 1;
         },
         {"decoration 9001 level 2 shown, 1 on the server"}},
        {"the reward given there",
         [this](server::Player& player) { player.State<server::Missions>().held.at(m_Mission).rewarded = 1; },
         {fmt::format("mission {} offers the reward that the server has given", m_Mission)}},
    };
    for (const auto& each : cases) {
        EditAccount([&](server::Player& player) {
            const server::Wallet wallet = player.State<server::Wallet>();
            const server::Inventory inventory = player.State<server::Inventory>();
            const server::Decorations decorations = player.State<server::Decorations>();
            const server::Missions missions = player.State<server::Missions>();
            each.onServer(player);
            EXPECT_THAT(ShownAboveServer(player), testing::ElementsAreArray(each.above)) << each.change;
            player.State<server::Wallet>() = wallet;
            player.State<server::Inventory>() = inventory;
            player.State<server::Decorations>() = decorations;
            player.State<server::Missions>() = missions;
            // Undoes the client's half of the level case. For the other cases it writes the value
            // that is already there.
            MyItems().GetDecopartsData(9001)->Level = 1;
        });
    }
}

// What the server held before is lost when it is gone or has gone back, unless the player gave it up himself.
TEST_F(HoldingsCheckJourney, SeesWhatTheServerLostOfWhatItHeld) {
    // Declared outside the lambdas, because the snapshot is taken in one EditAccount and compared
    // in the next.
    ServerKeepings before;
    EditAccount([&](server::Player& player) {
        // Set before the snapshot is taken, so that there is progress to lose: falling from 4 to 0
        // is a loss, which a mission still at 0 could not show.
        player.State<server::Missions>().held.at(m_Mission).current_value = 4;
        before = KeepingsOf(player);
    });
    // If the snapshot lacked these entries, their later loss could not be noticed, so the test
    // stops here.
    ASSERT_TRUE(before.missionProgress.contains(m_Mission));
    ASSERT_TRUE(before.decorations.contains(9001));
    EditAccount([&](server::Player& player) {
        GivenUp given;
        // Nothing has changed since the snapshot, so nothing may be reported yet.
        EXPECT_THAT(LostSince(before, player, given), testing::IsEmpty());

        // Three things are taken away but two lines are expected, since decoration 9002 is entered
        // as given up. The order of the lines is left open.
        player.State<server::Missions>().held.at(m_Mission).current_value = 0;
        player.State<server::Decorations>().Remove(9001);
        player.State<server::Decorations>().Remove(9002);
        given.decorations.insert(9002);
        EXPECT_THAT(
            LostSince(before, player, given),
            testing::UnorderedElementsAre(fmt::format("mission {} went back from 4 to 0 on the server", m_Mission),
                                          "decoration 9001 is gone from the server"));

        // With the mission gone altogether, its line changes from having gone back to being gone,
        // and the 4 it quotes comes from the snapshot. Contains is used because decoration 9001 is
        // still missing and keeps its own line.
        player.State<server::Missions>().held.erase(m_Mission);
        EXPECT_THAT(
            LostSince(before, player, given),
            testing::Contains(fmt::format("mission {} is gone from the server before its reward, at 4", m_Mission)));
        // Once the mission is entered as given up its line disappears, while the decoration that
        // was not given up is still reported.
        given.missions.insert(m_Mission);
        EXPECT_THAT(LostSince(before, player, given), testing::ElementsAre("decoration 9001 is gone from the server"));
    });
}

// A reward that the server gave, before the damage began or since, stays given: a mission that reads not rewarded
// again offers its reward twice. A reward that the server refused was never given.
TEST_F(HoldingsCheckJourney, SeesAMissionRewardedThatReadsNotRewardedAgain) {
    std::vector<int> story;
    ServerKeepings before;
    EditAccount([&](server::Player& player) {
        story = StoryMissions(player);
        // The three take different parts: the first is rewarded before the snapshot, the second by
        // a call noted afterwards, and the third has its reward refused.
        ASSERT_GE(story.size(), 3u) << "the prepared account holds three missions of the story";
        auto& held = player.State<server::Missions>().held;
        // Marked before KeepingsOf runs, so the snapshot itself remembers this reward.
        held.at(story[0]).achieved = 1;
        held.at(story[0]).rewarded = 1;
        before = KeepingsOf(player);
    });
    ASSERT_TRUE(before.rewardedMissions.contains(story[0]));
    GivenUp given;
    // The second mission is not rewarded in the snapshot, so this noted answer with status 0 is
    // what makes its reward count as given. The status 3000 on the next line stands for a refusal
    // and must leave no such trace.
    given.Note(RewardRequest(story[1], 0));
    given.Note(RewardRequest(story[2], 3000));
    EditAccount([&](server::Player& player) {
        auto& held = player.State<server::Missions>().held;
        // Brings the server into line with the call noted above. Both given rewards now read as
        // given, so no loss is expected.
        held.at(story[1]).rewarded = 1;
        EXPECT_THAT(LostSince(before, player, given), testing::IsEmpty());

        // Clears the receipt of the whole story, yet two lines are expected: the first mission is
        // known from the snapshot and the second from the noted call. The third gives no line,
        // because its reward was refused.
        for (const int id : story) {
            held.at(id).rewarded = 0;
        }
        EXPECT_THAT(LostSince(before, player, given),
                    testing::UnorderedElementsAre(
                        fmt::format("mission {} was rewarded and reads not rewarded again on the server", story[0]),
                        fmt::format("mission {} was rewarded and reads not rewarded again on the server", story[1])));
    });
}

} // namespace
