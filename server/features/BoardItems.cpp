// The player's board items, and the effects that they and the rival put in force.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Effects.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// Lists, uses and trades board items, ripens decorations with them and places the road block.
// Items used by the player and penalties from the rival both go through StartEffect and differ in
// the user they name. The Effects state is shared by these calls and by CountDown, which shortens
// the effects at the end of a turn and clears the road block when its item is no longer in force.
constexpr int RipenAllItem = 100053;
constexpr int RoadBlockItem = 100106;

/// A ticket, and the items among which it lets the player choose.
struct Exchange {
    int ticket;
    int first;
    int last;
};

// Both ends are included: ticket 100201 can be traded for any item from 100011 to 100016.
constexpr Exchange Exchanges[] = {{100201, 100011, 100016}, {100202, 100034, 100041}, {100203, 100026, 100033}};

Json ItemRows(Player& player) {
    Json rows = Json::array();
    for (const auto& [id, count] : player.State<Inventory>().boardItems) {
        rows.push_back({{"item_id", id}, {"item_num", count}});
    }
    return rows;
}

Json ListItems(Call& call) {
    return {{"ItemList", ItemRows(call.Caller())}};
}

Json ListEffects(Call& call) {
    const Effects& effects = call.Caller().State<Effects>();
    return {{"Effect_info", effects.inForce}, {"BlockWay", effects.roadBlock}};
}

Json UseItem(Call& call) {
    Player& player = call.Caller();
    const int item = call.Int("item_id");
    Spend(player, {RewardType::BoardItem, item, 1});
    StartEffect(player, EffectUser::Player, item);
    return {{"Effect_info", player.State<Effects>().inForce}};
}

Json TradeItem(Call& call) {
    Player& player = call.Caller();
    const int ticket = call.Int("item_id");
    const Reward chosen{RewardType::BoardItem, call.Int("trade_item_id"), 1};
    // Ticket and chosen item must match within one entry: 100201 with 100012 passes, but 100201
    // with 100034 is refused.
    Require(std::ranges::any_of(Exchanges, [&](const Exchange& exchange) {
        return exchange.ticket == ticket && chosen.id >= exchange.first && chosen.id <= exchange.last;
    }));
    // Grant's result is not looked at below, so an item that does not fit has to be turned away
    // here.
    Require(Fits(player, chosen));
    Spend(player, {RewardType::BoardItem, ticket, 1});
    Grant(player, chosen);
    return {{"ItemList", ItemRows(player)}};
}

Json RipenDecorations(Call& call) {
    Player& player = call.Caller();
    const int item = call.Int("item_id");
    // Row refuses an unknown id, and an item without a RipenType is refused before it is spent.
    Require(call.game.tables.Row("master_boarditems", item).value("RipenType", 0) != 0);
    Spend(player, {RewardType::BoardItem, item, 1});
    for (Decoration& decoration : player.State<Decorations>().owned) {
        const Json& row = call.game.tables.Row("master_decoparts", decoration.masterId);
        // Item 100053 aims at all decorations except those marked NoEffect; any other item aims
        // only at those whose RipenID names it.
        const bool isTarget = item == RipenAllItem ? !row.value("NoEffect", false) : row.value("RipenID", 0) == item;
        if (isTarget && decoration.IsPlaced()) RipenFully(call.game, decoration);
    }
    return {};
}

Json SetRoadBlock(Call& call) {
    RouteCellAt(call.game, call.Int("map_id"));
    call.Caller().State<Effects>().roadBlock = call.Int("map_id");
    return {};
}

void CountDown(Player& player, const TurnReport&, Json& answer) {
    Effects& effects = player.State<Effects>();
    for (Effect& effect : effects.inForce) {
        // An effect with 1 turn left drops to 0 and is removed just below. A negative count is
        // neither lowered nor removed, so such an effect outlasts the countdown.
        if (effect.remained_turn > 0) --effect.remained_turn;
    }
    std::erase_if(effects.inForce, [](const Effect& effect) { return effect.remained_turn == 0; });
    // Looked up after the removal, so the block is lifted in the same turn end in which its last
    // effect runs out. A roadBlock of 0 means none.
    if (std::ranges::count(effects.inForce, RoadBlockItem, &Effect::item_id) == 0) effects.roadBlock = 0;
    answer["Effect_info"] = effects.inForce;
}

// Starts the item's effect as UseItem does, but in the rival's name and without spending anything
// of the player's.
void ImposePenalty(Player& player, int item) {
    StartEffect(player, EffectUser::Rival, item);
}

// Constructing these constants is what registers the two functions; nothing here calls them
// directly.
const OnTurnEnd countDown("board items", CountDown);
const OnRivalPenalty imposePenalty("board items", ImposePenalty);

const Route routes[] = {
    {"item/list", ListItems},       {"boarditem/effect", ListEffects}, {"boarditem/use", UseItem},
    {"boarditem/trade", TradeItem}, {"deco/ripen", RipenDecorations},  {"board/blockway/set", SetRoadBlock},
};

} // namespace
} // namespace server
