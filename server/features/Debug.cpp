// The calls of the client's debug menu. A server answers them only in development mode.
#include "server/Feature.h"

namespace server {
namespace {

constexpr int RegionCount = 8;

/// Every placed decoration becomes as ripe as it can be, so that one visit harvests all.
Json RipenAll(Call& call) {
    Player& player = call.Caller();
    for (Decoration& decoration : player.State<Decorations>().owned) {
        if (decoration.IsPlaced()) RipenFully(call.game, decoration);
    }
    return Json::object();
}

/// Opens the regions up to `area_no` of the player's world.
Json OpenArea(Call& call) {
    Player& player = call.Caller();
    Require(call.Int("world_id") == player.State<Profile>().world, Status::InvalidRequest);
    const int area = call.Int("area_no");
    Require(area >= 0 && area < RegionCount, Status::InvalidRequest);
    Board& board = player.State<Board>();
    board.areaLevel = std::max(board.areaLevel, area);
    return Json::object();
}

const Route routes[] = {
    {"debug/allharvest", RipenAll, Access::Development},
    {"debug/areaopen", OpenArea, Access::Development},
};

} // namespace
} // namespace server
