// The outfit parts that a player owns, and the sets that are made of them.

#include "server/Feature.h"
#include "server/player/Outfits.h"

namespace server {
namespace {

/// The answer's keys for the first bonuses of a table row, in the row's order.
constexpr std::array RankKeys = {"blue_red_add_value", "luckey_add_value", "rosamel_sub_value", "deco_harvest_value",
                                 "goal_reward_value"};
/// Each names the row that the value of the same place in `RankKeys` comes from.
constexpr std::array RankIdKeys = {"blue_red_add_id", "luckey_add_id", "rosamel_sub_id", "deco_harvest_id",
                                   "goal_reward_id"};
// The values of a series row get these names by position. `CoinHarvestPercent` reads its entry by
// index, so a change of order here must be made there too.
constexpr std::array SeriesKeys = {"blue_coin_add",     "red_coin_add",     "red_coin_sub",
                                   "luckey_coin_add",   "luckey_apple_add", "rosamel_coin_sub",
                                   "rosamel_apple_sub", "deco_harvest",     "goal_reward"};

// A key without a value of its own gets 0, and values beyond the last key are dropped, so an empty
// list gives every key with 0.
Json Named(std::span<const char* const> keys, const std::vector<int>& values) {
    Json named = Json::object();
    for (size_t index = 0; index < keys.size(); ++index) {
        named[keys[index]] = index < values.size() ? values[index] : 0;
    }
    return named;
}

// Adds up the points of the worn parts and takes the last row whose border they reach. With
// borders 0, 100 and 300, 150 points give the second row. Below the first border the values stay 0
// and no ids are set. An id that has no table row adds no points.
Json DressBonus(Tables& tables, const Outfit& outfit) {
    int points = 0;
    for (const int id : outfit) {
        if (const Json* part = tables.Find("master_corde", id)) points += part->value("DressingPoint", 0);
    }
    Json bonus = Named(RankKeys, {});
    for (const Json& rank : tables.Rows("master_cordedresspoint")) {
        // Ending the search here relies on the rows being sorted by rising border.
        if (rank.value("BorderValue", 0) > points) break;
        bonus = Named(RankKeys, rank.value("ParameterCorrectValue", std::vector<int>()));
        bonus["dress_point_id"] = rank.value("Id", 0);
        for (const char* key : RankIdKeys) {
            bonus[key] = rank.value("Id", 0);
        }
    }
    return bonus;
}

// Gives one record for each series that the outfit completes, in table order. A series must list
// as many entries as the outfit has slots, since lists of different length are not equal.
Json SeriesBonuses(Tables& tables, const Outfit& outfit) {
    // A 0 in the series leaves that slot free: {0, 12, 0} fits an outfit of {5, 12, 7}, but not
    // one of {5, 13, 7}.
    const auto fits = [](int needed, int worn) { return needed == 0 || needed == worn; };
    Json bonuses = Json::array();
    for (const Json& series : tables.Rows("master_cordeseriese")) {
        if (!std::ranges::equal(series.value("CategoryElementId", std::vector<int>()), outfit, fits)) continue;
        bonuses.push_back(Named(SeriesKeys, series.value("ParamaterCorrectValue", std::vector<int>())));
        bonuses.back()["corde_seriese_id"] = series.value("Id", 0);
        bonuses.back()["bonus_id"] = series.value("Id", 0);
    }
    return bonuses;
}

Json Skill(Player& player) {
    const Outfits& outfits = player.State<Outfits>();
    const Outfit& worn = outfits.sets.at(outfits.wornSet);
    return {{"DressBonus", DressBonus(player.game.tables, worn)},
            {"SeriesBonus", SeriesBonuses(player.game.tables, worn)}};
}

/// Every part must be owned, and lie in its own slot.
Outfit ReadOutfit(Call& call, const std::string& key) {
    const std::vector<int> parts = call.Ints(key.c_str());
    const auto& owned = call.Caller().State<Inventory>().outfitParts;
    Outfit outfit{};
    // The position in the list is the slot, so the list needs an entry for each slot, empty ones
    // included.
    Require(parts.size() == outfit.size(), Status::InvalidRequest);
    for (int slot = 0; slot < std::ssize(parts); ++slot) {
        // 0 stands for an empty slot, which the zeroed outfit already holds.
        if (parts[slot] == 0) continue;
        Require(owned.contains(parts[slot]));
        Require(call.game.tables.Row("master_corde", parts[slot]).value("CategoryId", 0) == slot);
        outfit[slot] = parts[slot];
    }
    return outfit;
}

Json ListParts(Call& call) {
    Json ids = Json::array();
    for (const auto& [id, count] : call.Caller().State<Inventory>().outfitParts) {
        ids.push_back(id);
    }
    return {{"HavingCorde", ids}};
}

Json GetSets(Call& call) {
    Player& player = call.Caller();
    Json sets = Json::array();
    for (const Outfit& outfit : player.State<Outfits>().sets) {
        // The size is taken before the append, so the ids count from 0 and match the indexes that
        // `wornSet` uses.
        sets.push_back({{"SetId", sets.size()}, {"CordeSet", outfit}});
    }
    const Json result = {{"UserId", std::to_string(player.id)}, {"CordeList", sets}};
    return {{"Result", Json::array({result})}, {"Skill", Json::array({Skill(player)})}};
}

Json WearSet(Call& call) {
    Outfits& outfits = call.Caller().State<Outfits>();
    outfits.wornSet = call.Int("corde_set_id");
    // Set 0 is listed and saved like the others but cannot be chosen here: with four sets, 1 to 3
    // pass.
    Require(outfits.wornSet >= 1 && outfits.wornSet < std::ssize(outfits.sets), Status::InvalidRequest);
    return {{"Skill", Skill(call.Caller())}};
}

// Reads one list for each set, `corde_set0` upwards. `WearSet` comes last, so that the bonuses in
// the answer are worked out from the new parts.
Json SaveSets(Call& call) {
    auto& sets = call.Caller().State<Outfits>().sets;
    for (size_t set = 0; set < sets.size(); ++set) {
        sets[set] = ReadOutfit(call, "corde_set" + std::to_string(set));
    }
    return WearSet(call);
}

const Route routes[] = {
    {"corde/having/list", ListParts},
    {"corde/get", GetSets},
    {"corde/set", SaveSets},
    {"corde/change", WearSet},
};

} // namespace

// A rank value of 10 and a series value of 20 give 110 * 120 / 100 = 132. The distance from 100 is
// added whatever its sign, so -10 without a series gives 110. The division drops fractions.
int CoinHarvestPercent(Player& player) {
    constexpr int Whole = 100;
    // The places of "deco_harvest_value" in `RankKeys` and, below, of "deco_harvest" in
    // `SeriesKeys`.
    constexpr size_t RankHarvest = 3;
    constexpr size_t SeriesHarvest = 7;
    const Outfits& outfits = player.State<Outfits>();
    const Outfit& worn = outfits.sets.at(outfits.wornSet);
    const int rank = DressBonus(player.game.tables, worn).value(RankKeys[RankHarvest], 0);
    const Json series_bonuses = SeriesBonuses(player.game.tables, worn);
    // Of several completed series, the first in table order counts.
    const int series = series_bonuses.empty() ? 0 : series_bonuses.front().value(SeriesKeys[SeriesHarvest], 0);
    // The two multiply, as the client's outfit window shows them.
    return Whole + std::abs((Whole + rank) * (Whole + series) / Whole - Whole);
}

// Sums over the worn parts whose event aims at ITEM: two such parts with 5 and 10 give 15. An
// empty slot or a part without an event adds nothing.
int EventHarvestBonus(Player& player, int item) {
    const Outfits& outfits = player.State<Outfits>();
    int bonus = 0;
    for (const int id : outfits.sets.at(outfits.wornSet)) {
        const Json* part = player.game.tables.Find("master_corde", id);
        const Json* event =
            part ? player.game.tables.Find("master_code_event_bonus", part->value("EventBonusId", 0)) : nullptr;
        // An event is looked up just for a part that was found, so `part` needs no check of its
        // own here.
        if (event && event->value("TargetId", 0) == item) bonus += part->value("EventBonusParam", 0);
    }
    return bonus;
}

} // namespace server
