// A player's decorations, crystals and land, as the owner and as a visitor see them.
#include "server/Feature.h"
#include "server/player/Neighbours.h"

namespace server {
namespace {

// Answers from the players' stored state without changing what they own: the caller's decorations,
// crystals and land, and the map of another player whom he visits. The rows built here serve both
// the owner's list and the visitor's map, so a change to them reaches both. They take in every
// owned decoration, placed or not. The map joins two players: decorations, profile and position
// come from the host, the relation and the harvests from the caller.
Json DecorationRows(Player& player) {
    Json rows = Json::array();
    for (const Decoration& decoration : player.State<Decorations>().owned) {
        rows.push_back({{"id", decoration.id},
                        {"decoparts_id", decoration.masterId},
                        {"world_id", decoration.world},
                        {"region", decoration.region},
                        {"reversal", decoration.isMirrored ? 1 : 0},
                        {"position_x", decoration.x},
                        {"position_y", decoration.y},
                        {"level", decoration.level},
                        {"harvest_count_offset", 0},
                        {"last_harvest_date", FormatTime(decoration.harvestedAt)}});
    }
    return rows;
}

Json ListDecorations(Call& call) {
    return {{"DecoList", DecorationRows(call.Caller())}};
}

Json ListCrystals(Call& call) {
    Json rows = Json::array();
    for (const auto& [id, count] : call.Caller().State<Inventory>().crystals) {
        rows.push_back({{"crystal_id", id}, {"crystal_num", count}});
    }
    return {{"CrystalList", rows}};
}

Json ListLand(Call& call) {
    return {{"FieldList", call.Caller().State<Board>().ownedCells}};
}

Json ShowMap(Call& call) {
    // Text that does not start with a number becomes 0; an id that finds no player refuses the
    // call.
    Player* host = call.game.FindPlayer(std::atoi(call.Text("friend_user_id").c_str()));
    Require(host != nullptr);

    // A visitor sees no more than this.
    const Json everything = UserInfo(*host);
    // Outfit sets count from 1 here, as in every other answer.
    Json profile = {{"corde_set_id", host->State<Outfits>().wornSet}};
    for (const char* key : {"user_id", "user_name", "user_level", "exp_point", "happy_point", "current_world_no"}) {
        // A key added to the list above must be one that UserInfo gives, as at() fails on a
        // missing one.
        profile[key] = everything.at(key);
    }
    // The harvest list is the caller's own for this host, the same one that "friend/harvest"
    // checks and extends.
    return {{"IsFriend", RelationOf(call.Caller(), host->id)},
            {"FriendMapId", host->State<Board>().position},
            {"FriendInfo", profile},
            {"HarvestDecoIdList", call.Caller().State<VisitHarvests>().On(host->id, call.game.now)},
            {"DecoList", DecorationRows(*host)}};
}

const Route routes[] = {
    {"user/deco/list", ListDecorations},
    {"crystal/list", ListCrystals},
    {"user/field/list", ListLand},
    {"friend/map", ShowMap},
};

} // namespace
} // namespace server
