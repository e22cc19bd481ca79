/*
 * Finds what vanished or went backwards in a player's server state between two moments without the
 * player having asked for it. KeepingsOf takes the first snapshot, GivenUp::Note is fed the
 * requests recorded since, and LostSince reads the state afresh and reports the losses that those
 * requests do not explain. The helpers at the top use the master data to decide which missions
 * must last and which may be replaced.
 */
#include "tools/rig/LostHoldings.h"

#include "data/master/MasterDataManager.h"
#include "missions/MissionRules.h"
#include "server/core/Json.h"
#include "server/player/Decorations.h"
#include "server/player/Missions.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace {

using MissionDefs::Category;
using MissionDefs::SubCategory;

/// A mission that stays until its reward is taken, as the story's and the events' do.
bool IsKeptUntilRewarded(int id) {
    // An id without master data counts as not kept, so nothing is reported about it.
    const auto* master = Master().GetMasterMissionData(id);
    if (!master || master->Category == Category::Daily) return false;
    return !(master->Category == Category::Character && master->SubCategory == SubCategory::Common);
}

/// A mission whose reward, once given, nothing hands out again.
bool IsRewardedOnce(int id) {
    const auto* master = Master().GetMasterMissionData(id);
    // The first call is false for an id without master data, which keeps the second test from
    // reading a null pointer. A pooled event mission passes the first test and fails the second.
    return IsKeptUntilRewarded(id) && master->SubCategory != SubCategory::Common;
}

bool IsSuccess(const server::RecordedRequest& request) {
    // Parsing is told not to throw: an unreadable answer fails the object test, and an object
    // without a Status reads as -1, so neither counts as success.
    const server::Json answer = server::Json::parse(request.answer, nullptr, false);
    return answer.is_object() && answer.value("Status", -1) == 0;
}

// A measured value may fall in ordinary play, so a lower one is no loss.
bool CountsEvents(int id) {
    const auto* master = Master().GetMasterMissionData(id);
    return master && !MissionRules::IsMeasured(*master);
}

void NoteSaleOrStrengthening(const server::RecordedRequest& request, std::set<int>& decorations) {
    const server::Json body = server::Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return;
    if (request.path == "deco/strengthen") decorations.insert(body.value("material_id", 0));
    // A sale sent with preview 1 is left out; one without that field counts as real.
    if (request.path == "deco/sale" && body.value("preview", 0) != 1) {
        for (const server::Json& id : body.value("id_list", server::Json::array())) {
            if (id.is_number_integer()) decorations.insert(id.get<int>());
        }
    }
}

} // namespace

void GivenUp::Note(const server::RecordedRequest& request) {
    NoteSaleOrStrengthening(request, decorations);
    if (request.path != "mission/reward") return;
    const server::Json body = server::Json::parse(request.body, nullptr, false);
    if (!body.is_object()) return;
    // Asking is enough to excuse a mission that then disappears, whatever the answer was. Only a
    // successful answer adds it to the rewarded ones, which must read rewarded from then on.
    missions.insert(body.value("mission_id", 0));
    if (IsSuccess(request)) rewardedMissions.insert(body.value("mission_id", 0));
}

ServerKeepings KeepingsOf(server::Player& player) {
    ServerKeepings keepings;
    for (const server::Decoration& decoration : player.State<server::Decorations>().owned) {
        keepings.decorations.insert(decoration.id);
    }
    for (const auto& [id, mission] : player.State<server::Missions>().held) {
        // A mission enters at most one of the two collections. A pooled event mission at progress
        // 3 is kept here until its reward, and afterwards in neither.
        if (!mission.rewarded && IsKeptUntilRewarded(id)) keepings.missionProgress[id] = mission.current_value;
        if (mission.rewarded && IsRewardedOnce(id)) keepings.rewardedMissions.insert(id);
    }
    return keepings;
}

int PooledEventMissionCount(server::Player& player) {
    int count = 0;
    for (const auto& [id, mission] : player.State<server::Missions>().held) {
        const auto* master = Master().GetMasterMissionData(id);
        if (master && master->Category == Category::Event && master->SubCategory == SubCategory::Common) ++count;
    }
    return count;
}

std::vector<std::string> LostSince(const ServerKeepings& before, server::Player& player, const GivenUp& given) {
    const ServerKeepings now = KeepingsOf(player);
    // Missions are looked up in the full state, not in the new snapshot, which drops the progress
    // of a mission once it is rewarded and would make it look gone.
    const auto& held = player.State<server::Missions>().held;
    std::vector<std::string> lost;
    for (const int id : before.decorations) {
        if (!now.decorations.contains(id) && !given.decorations.contains(id))
            lost.push_back(fmt::format("decoration {} is gone from the server", id));
    }
    for (const auto& [id, progress] : before.missionProgress) {
        const auto found = held.find(id);
        if (found == held.end() && !given.missions.contains(id)) {
            lost.push_back(fmt::format("mission {} is gone from the server before its reward, at {}", id, progress));
        } else if (found != held.end() && found->second.current_value < progress && CountsEvents(id)) {
            lost.push_back(fmt::format("mission {} went back from {} to {} on the server", id, progress,
                                       found->second.current_value));
        }
    }
    std::set<int> rewarded = before.rewardedMissions;
    // Note records rewards of every kind, so they are filtered here as KeepingsOf filtered the
    // earlier ones; otherwise a pooled mission drawn again would be reported.
    std::ranges::copy_if(given.rewardedMissions, std::inserter(rewarded, rewarded.end()), IsRewardedOnce);
    for (const int id : rewarded) {
        const auto found = held.find(id);
        // A rewarded mission that is no longer held passes; the loss looked for here is one still
        // held whose reward mark is gone.
        if (found != held.end() && !found->second.rewarded)
            lost.push_back(fmt::format("mission {} was rewarded and reads not rewarded again on the server", id));
    }
    return lost;
}
