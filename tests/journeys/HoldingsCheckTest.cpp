#include "tools/rig/HoldingsCheck.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserMissionData.h"
#include "missions/MissionRules.h"
#include "server/player/Decorations.h"
#include "server/player/Missions.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/LostHoldings.h"

#include <fmt/format.h>

namespace {

constexpr int Statue = 51000002;

/// A mission of the prepared account that counts events, such as throws, and is not yet cleared.
int CountedMission(server::Player& player) {
    for (const auto& [id, mission] : player.State<server::Missions>().held) {
        const auto* master = Master().GetMasterMissionData(id);
        if (master && !MissionRules::IsMeasured(*master) && !mission.achieved) return id;
    }
    return 0;
}

class HoldingsCheckJourney : public BoardJourney {
protected:
    void SetUp() override {
        BoardJourney::SetUp();
        StartTurns([](server::Player& player) {
            auto& owned = player.State<server::Decorations>().owned;
            owned.push_back({.id = 9001, .masterId = Statue});
            owned.push_back({.id = 9002, .masterId = Statue});
        });
        EditAccount([this](server::Player& player) { m_Mission = CountedMission(player); });
        ASSERT_NE(m_Mission, 0) << "the prepared account holds a mission that counts events";
    }

    int m_Mission = 0;
};

// The missions are compared one by one: a progress, a receipt or a mission that one side alone holds is a difference.
TEST_F(HoldingsCheckJourney, SeesEveryMissionThatDiffersFromTheServers) {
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
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
    for (const auto& each : cases) {
        EditAccount([&](server::Player& player) {
            const server::Missions kept = player.State<server::Missions>();
            each.onServer(player.State<server::Missions>());
            EXPECT_THAT(DifferencesFromServer(player), testing::ElementsAre(each.difference)) << each.change;
            player.State<server::Missions>() = kept;
        });
    }
}

// What the server held before is lost when it is gone or has gone back, unless the player gave it up himself.
TEST_F(HoldingsCheckJourney, SeesWhatTheServerLostOfWhatItHeld) {
    ServerKeepings before;
    EditAccount([&](server::Player& player) {
        player.State<server::Missions>().held.at(m_Mission).current_value = 4;
        before = KeepingsOf(player);
    });
    ASSERT_TRUE(before.missionProgress.contains(m_Mission));
    ASSERT_TRUE(before.decorations.contains(9001));
    EditAccount([&](server::Player& player) {
        GivenUp given;
        EXPECT_THAT(LostSince(before, player, given), testing::IsEmpty());

        player.State<server::Missions>().held.at(m_Mission).current_value = 0;
        player.State<server::Decorations>().Remove(9001);
        player.State<server::Decorations>().Remove(9002);
        given.decorations.insert(9002);
        EXPECT_THAT(
            LostSince(before, player, given),
            testing::UnorderedElementsAre(fmt::format("mission {} went back from 4 to 0 on the server", m_Mission),
                                          "decoration 9001 is gone from the server"));

        player.State<server::Missions>().held.erase(m_Mission);
        EXPECT_THAT(
            LostSince(before, player, given),
            testing::Contains(fmt::format("mission {} is gone from the server before its reward, at 4", m_Mission)));
        given.missions.insert(m_Mission);
        EXPECT_THAT(LostSince(before, player, given), testing::ElementsAre("decoration 9001 is gone from the server"));
    });
}

} // namespace
