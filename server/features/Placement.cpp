// Placing decorations on the land and taking them back, and developing blocked land.
#include "server/Feature.h"
#include "server/core/BoardMap.h"

namespace server {
namespace {

/// A build that the client should never have sent; it reloads its data from the title.
constexpr int BrokenBuild = 2005;
/// The same for the other calls of placement.
constexpr int BrokenPlacement = 2011;
constexpr int RemovalItem = 100204;

/// The row of a table that is keyed by another column than Id, or null.
const Json* RowWhere(Game& game, const std::string& table, const char* key, int value) {
    for (const Json& row : game.tables.Rows(table)) {
        if (row.value(key, 0) == value) return &row;
    }
    return nullptr;
}

/// A rank without a row costs nothing.
int PriceOfRank(Game& game, int rank) {
    const Json* row = RowWhere(game, "master_fieldrank", "Rank", rank);
    return row ? row->value("Price", 0) : 0;
}

bool IsRegionOpen(const Board& board, int region) {
    return region >= 1 && region <= board.areaLevel + 1;
}

/// The cells that other placed decorations of the world cover.
std::set<int> TakenCells(Player& player, int exceptId) {
    std::set<int> taken;
    for (const Decoration& other : player.State<Decorations>().owned) {
        if (!other.IsPlaced() || other.id == exceptId) continue;
        for (const int cell : Footprint(player.game, other.masterId, other.x, other.y, other.isMirrored)) {
            taken.insert(cell);
        }
    }
    return taken;
}

/// Refuses a footprint that leaves the land or covers what may not be built on, and answers the apples that its
/// unowned land costs.
int PriceOfLand(Player& player, const Decoration& decoration, const std::vector<int>& cells) {
    const Board& board = player.State<Board>();
    const std::set<int> taken = TakenCells(player, decoration.id);
    int price = 0;
    for (const int cell : cells) {
        const auto found = FieldCells(player.game).find(cell);
        Require(found != FieldCells(player.game).end());
        const FieldCell& land = found->second;
        const bool isBlocked = land.eventParamId != 0 && !board.developedCells.contains(cell);
        Require(CanCarryDecoration(land) && !isBlocked && !taken.contains(cell));
        Require(IsRegionOpen(board, land.region));
        if (!board.ownedCells.contains(cell)) price += PriceOfRank(player.game, land.fieldRank);
    }
    return price;
}

Json Place(Call& call, bool isMove) {
    Player& player = call.Caller();
    const int fatal = isMove ? BrokenPlacement : BrokenBuild;
    const int id = call.Int("id");
    auto& owned = player.State<Decorations>().owned;
    const auto found = std::ranges::find(owned, id, &Decoration::id);
    Require(found != owned.end() && found->IsPlaced() == isMove, fatal);
    Decoration& decoration = *found;

    const int anchor = call.Int("map_id");
    const bool isMirrored = call.Int("reversal") != 0;
    const std::vector<int> cells = Footprint(call.game, decoration.masterId, anchor / 1000, anchor % 1000, isMirrored);
    std::vector<int> site = call.Ints("site");
    std::erase(site, 0);
    Require(std::ranges::is_permutation(site, cells), Status::InvalidRequest);

    Spend(player, {RewardType::Apple, 0, PriceOfLand(player, decoration, cells)});
    player.State<Board>().ownedCells.insert(cells.begin(), cells.end());
    decoration.world = call.Int("world_id");
    decoration.region = FieldCells(call.game).at(anchor).region;
    decoration.x = anchor / 1000;
    decoration.y = anchor % 1000;
    decoration.isMirrored = isMirrored;
    decoration.harvestedAt = call.game.now;
    // The client restarts its copy's clock when the answer arrives, by its game clock, which may trail this one.
    return {{"User_info", UserInfo(player)}, {"last_harvest_date", FormatTime(call.game.now)}};
}

Json Build(Call& call) {
    return Place(call, false);
}

Json Move(Call& call) {
    return Place(call, true);
}

/// Refuses a decoration that is not placed.
Decoration& Placed(Call& call) {
    auto& owned = call.Caller().State<Decorations>().owned;
    const auto found = std::ranges::find(owned, call.Int("id"), &Decoration::id);
    Require(found != owned.end() && found->IsPlaced(), BrokenPlacement);
    return *found;
}

Json Flip(Call& call) {
    Decoration& decoration = Placed(call);
    const bool isMirrored = call.Int("reversal") != 0;
    const std::vector<int> cells = Footprint(call.game, decoration.masterId, decoration.x, decoration.y, isMirrored);
    // A flip turns the decoration on its anchor, so it may cover land that is not yet owned.
    Spend(call.Caller(), {RewardType::Apple, 0, PriceOfLand(call.Caller(), decoration, cells)});
    call.Caller().State<Board>().ownedCells.insert(cells.begin(), cells.end());
    decoration.isMirrored = isMirrored;
    return {};
}

void PutAway(Decoration& decoration) {
    decoration.world = 0;
    decoration.isMirrored = false;
    decoration.x = 0;
    decoration.y = 0;
}

Json Remove(Call& call) {
    PutAway(Placed(call));
    return {};
}

Json RemoveRegion(Call& call) {
    Player& player = call.Caller();
    const int world = call.Int("world_id");
    const int region = call.Int("region");
    Require(IsRegionOpen(player.State<Board>(), region), BrokenPlacement);
    Spend(player, {RewardType::BoardItem, RemovalItem, 1});
    for (Decoration& decoration : player.State<Decorations>().owned) {
        if (decoration.IsPlaced() && decoration.world == world && decoration.region == region) PutAway(decoration);
    }
    return {};
}

Json Develop(Call& call) {
    Player& player = call.Caller();
    Board& board = player.State<Board>();
    const int cell = call.Int("map_id");
    const auto found = FieldCells(call.game).find(cell);
    Require(found != FieldCells(call.game).end());
    const FieldCell& land = found->second;
    Require(land.eventParamId != 0 && !board.developedCells.contains(cell));
    Require(IsRegionOpen(board, land.region));
    const Json* step = RowWhere(call.game, "master_fielddevelopment", "ParamId", land.eventParamId);
    Require(step != nullptr);
    Require(player.State<Profile>().level >= step->value("Rank", 0));
    Spend(player, {RewardType::Coin, 0, step->value("Price", 0)});
    board.developedCells.insert(cell);
    return {{"User_info", UserInfo(player)}};
}

const Route routes[] = {
    {"deco/build", Build},
    {"deco/movement", Move},
    {"deco/reverse", Flip},
    {"deco/removal", Remove},
    {"deco/removal/region", RemoveRegion},
    {"field/development", Develop},
};

} // namespace
} // namespace server
