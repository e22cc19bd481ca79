// The panels of chance: the two slots, the lucky cards and the small presents.

#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Effects.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// Plays the slot and card panels on request and gives presents at the end of a turn. PlaySlot and
// PlayCards both go through PlayOnce, which runs SpinReel or DealCards and keeps the outcome in
// TurnNotes. GivePresent, registered for the end of the turn, reads those notes and then clears
// them, so that panels can be played again. The spent cells of the Board link the two paths: a
// present cell that was played as a slot gives no present afterwards.
constexpr int RedCharmItem = 100021;
constexpr int BlueCharmItem = 100022;
constexpr int RedRoadItem = 100102;
constexpr int EmptyPresentsItem = 100114;
constexpr int FallbackReel = 1;
constexpr size_t CardCount = 5;
constexpr int RipenedLots = 2;

/// The events of the lucky cards, by their rows in the table.
enum Card {
    // Counting starts at 1 because RowOf takes off 1 to get a table position: Bargain is 9 and
    // reads position 8. The values also go to the client as effect_type.
    BoardItem = 1,
    Coin,
    Apple,
    Crystal,
    Moves,
    ToCity,
    ToShop,
    RivalLeaves,
    Bargain,
    Harvest,
    RewardUp,
    JustStop,
    PresentsReturn,
    ExtraWalk
};

/// Plays a panel once in a turn, and spends it.
Json PlayOnce(Call& call, Json (*play)(Player&, const RouteCell&)) {
    Player& player = call.Caller();
    const RouteCell& cell = RouteCellAt(call.game, call.Int("map_id"));
    TurnNotes& notes = player.State<TurnNotes>();
    // A second call for the same cell in a turn skips the play and gets the noted outcome, with no
    // new draw or payment.
    if (notes.playedCell != cell.mapId) {
        notes.outcome = play(player, cell);
        notes.playedCell = cell.mapId;
        player.State<Board>().spentCells.insert(cell.mapId);
    }
    return notes.outcome;
}

void PaySlot(Player& player, bool isBlue, int coins) {
    // The charms work on different slots: on blue a draw of 300 becomes 600, on red a draw of -300
    // becomes 0.
    if (isBlue && IsInForce(player, BlueCharmItem)) coins *= 2;
    if (!isBlue && IsInForce(player, RedCharmItem)) coins = std::max(coins, 0);
    if (coins > 0) Grant(player, {RewardType::Coin, 0, coins});
    // A loss stops at what the player holds: with -500 drawn and 300 held, 300 is taken. After a
    // win -coins is negative, so nothing is spent.
    const int loss = std::min(-coins, Held(player, RewardType::Coin));
    if (loss > 0) Spend(player, {RewardType::Coin, 0, loss});
}

Json SpinReel(Player& player, const RouteCell& cell) {
    const bool isBlue = cell.type == CellType::Blue;
    const bool isPaintedRed = cell.type == CellType::Present && IsInForce(player, RedRoadItem);
    Require(isBlue || isPaintedRed || cell.type == CellType::Red);
    const char* table = isBlue ? "master_roulette_blue" : "master_roulette_red";
    Tables& tables = player.game.tables;
    // A present cell painted red has an item id as its parameter, so a reel of that number need
    // not exist; reel 1 then stands in.
    const Json& reel = tables.Row(table, tables.Find(table, cell.parameter) ? cell.parameter : FallbackReel);

    std::vector<Json> rows;
    for (const Json& element : reel.at("ReelElemList")) {
        rows.push_back({{"reward_type", element.value("Type", 0)}, {"reward_num", element.value("Value", 0)}});
    }
    Require(!rows.empty());
    // The index points into rows, which the client gets in the same order, so Hit_key names the
    // element that was paid.
    const int hit = player.game.random.Between(0, static_cast<int>(rows.size()) - 1);
    PaySlot(player, isBlue, rows[hit].at("reward_num"));
    return {{"Hit_key", hit}, {"Reel_list", rows}};
}

/// Two presents, the rival's card while it is out, and other events by weight.
std::vector<Card> DrawCards(Player& player) {
    Random& random = player.game.random;
    constexpr Card Goods[] = {Crystal, BoardItem, Moves};
    constexpr int GoodsWeights[] = {50, 40, 10};
    std::vector<Card> cards = {random.Chance(0.5) ? Coin : Apple, Goods[random.Weighted(GoodsWeights)]};
    if (player.State<Rival>().isOnBoard) cards.push_back(RivalLeaves);

    constexpr Card Others[] = {ToCity, ToShop, PresentsReturn, Harvest, RewardUp, JustStop, Bargain, ExtraWalk};
    // Weights belong to Others by position, so the two lists must change together.
    int weights[] = {20, 20, 15, 15, 15, 12, 12, 3};
    while (cards.size() < CardCount) {
        const int drawn = random.Weighted(weights);
        cards.push_back(Others[drawn]);
        // A weight of 0 keeps a card from being dealt twice. Once ToCity is out the weights add up
        // to 92 instead of 112, so ToShop then has 20 chances in 92.
        weights[drawn] = 0;
    }
    return cards;
}

const Json& RowOf(Game& game, Card card) {
    return game.tables.Rows("master_luckeyevent").at(card - 1);
}

void RipenDecorations(Player& player) {
    for (Decoration& decoration : player.State<Decorations>().owned) {
        const Json& row = player.game.tables.Row("master_decoparts", decoration.masterId);
        if (decoration.IsPlaced() && !row.value("NoEffect", false)) Ripen(player.game, decoration, RipenedLots);
    }
}

void RestorePresents(Player& player) {
    // GivePresent pays when it can newly insert a cell among the spent ones, so taking the present
    // cells out lets them pay again. Other spent cells stay spent.
    std::erase_if(player.State<Board>().spentCells,
                  [&](int cell) { return RouteCellAt(player.game, cell).type == CellType::Present; });
    // The effect has to end as well, or GivePresent would note the presents as gone for the next
    // turn.
    std::erase_if(player.State<Effects>().inForce,
                  [](const Effect& effect) { return effect.item_id == EmptyPresentsItem; });
}

// Goods use the rolled item and count; the cards that start an effect take their item from the
// table row instead.
void ApplyCard(Player& player, Card card, int item, int count) {
    switch (card) {
    case BoardItem:
    case Crystal: Grant(player, Reward::OfItem(item, count)); break;
    case Coin: Grant(player, {RewardType::Coin, 0, count}); break;
    case Apple: Grant(player, {RewardType::Apple, 0, count}); break;
    case Moves: GrantUpToCap(player, {RewardType::Dice, 0, count}); break;
    case Bargain:
    case RewardUp:
    case JustStop: StartEffect(player, EffectUser::System, RowOf(player.game, card).at("BoardItemNo")); break;
    case Harvest: RipenDecorations(player); break;
    case PresentsReturn: RestorePresents(player); break;
    // GivePresent holds back this turn's present when it sees the flag, then clears it with the
    // other notes.
    case ExtraWalk: player.State<TurnNotes>().hasExtraWalk = true; break;
    // The client reports where these lead.
    case ToCity:
    case ToShop:
    case RivalLeaves: break;
    }
}

Json DealCards(Player& player, const RouteCell& cell) {
    Require(cell.type == CellType::Lucky);
    Random& random = player.game.random;
    const std::vector<Card> cards = DrawCards(player);
    std::vector<Json> rows;
    // Item and count are rolled for all the cards, since the client is sent the whole hand, but
    // just the hit is applied. Rows and cards share one order, so the same index fits both.
    for (const Card card : cards) {
        const Json& row = RowOf(player.game, card);
        const int item = random.Between(row.value("RangeMin", 0), row.value("RangeMax", 0));
        const int count = random.Between(row.value("ValueMin", 0), row.value("ValueMax", 0));
        rows.push_back({{"effect_type", static_cast<int>(card)}, {"item_id", item}, {"item_num", count}});
    }
    const int hit = random.Between(0, static_cast<int>(cards.size()) - 1);
    ApplyCard(player, cards[hit], rows[hit].at("item_id"), rows[hit].at("item_num"));
    // A repeated call answers this outcome again, with the moment the card took effect.
    return {{"Hit_key", hit}, {"Card_list", rows}, {"play_date", FormatTime(player.game.now)}};
}

Json PlaySlot(Call& call) {
    return PlayOnce(call, SpinReel);
}

Json PlayCards(Call& call) {
    return PlayOnce(call, DealCards);
}

/// It runs after the board items have been counted down, so what it notes of them holds for the next turn.
void GivePresent(Player& player, const TurnReport& turn, Json&) {
    TurnNotes& notes = player.State<TurnNotes>();
    const RouteCell& cell = RouteCellAt(player.game, turn.position);
    const bool hasLanded = turn.walkEnd == turn.position && !notes.hasExtraWalk && notes.stoppedOn != cell.mapId;
    const bool hasPresent = cell.type == CellType::Present && !notes.arePresentsGone;
    // The insert stands last so that a cell is marked as spent only when its present is due. It
    // yields false for a cell spent before, be it by a present or by a slot.
    if (hasLanded && hasPresent && player.State<Board>().spentCells.insert(cell.mapId).second)
        Grant(player, Reward::OfItem(cell.parameter, cell.amount));
    // The old notes must be read before this reset, and the flag for the next turn set after it.
    notes = {};
    notes.arePresentsGone = IsInForce(player, EmptyPresentsItem);
}

const OnTurnEnd givePresent("chance", GivePresent);

const Route routes[] = {
    {"boardroulette/play", PlaySlot},
    {"board/luckeyevent/play", PlayCards},
};

} // namespace
} // namespace server
