// The rival's comings and goings, and its roulette.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// Follows the rival on each player's board as the client reports it coming, moving and leaving,
// and settles its roulette. Appear and Move set its cell and its turns on the board, and Return
// clears all but the count of appearances. The roulette takes a share of the coins or apples, or
// leaves the penalty to the OnRivalPenalty handlers. At each turn's end the countdown to the next
// appearance drops by one, but only from level 5 on.
constexpr int LowestLevel = 5;
constexpr int BadgeItem = 100023;
constexpr int CoinPenalty = 100100;
constexpr int ApplePenalty = 100110;
constexpr size_t ReelLength = 8;
/// It takes one part in this many of the coins or the apples.
constexpr int LossDivisor = 10;

Json Appear(Call& call) {
    Rival& rival = call.Caller().State<Rival>();
    // A second report while the rival is still on the board restarts its turns but counts as no
    // new appearance.
    if (!rival.isOnBoard) ++rival.appearances;
    rival.isOnBoard = true;
    rival.turnsOnBoard = 0;
    rival.position = RouteCellAt(call.game, call.Int("map_id")).mapId;
    return {};
}

Json Move(Call& call) {
    Rival& rival = call.Caller().State<Rival>();
    ++rival.turnsOnBoard;
    call.Caller().State<TurnNotes>().hasRivalMoved = true;
    rival.position = RouteCellAt(call.game, call.Int("map_id")).mapId;
    return {};
}

Json Return(Call& call) {
    Rival& rival = call.Caller().State<Rival>();
    rival = {.appearances = rival.appearances};
    return {};
}

Json UseBadges(Call& call) {
    Require(call.Int("use_count") > 0);
    Spend(call.Caller(), {RewardType::BoardItem, BadgeItem, call.Int("use_count")});
    return {};
}

/// What a penalty takes from the wallet; nothing for one that is an effect.
Reward LossOf(Player& player, int item) {
    if (item != CoinPenalty && item != ApplePenalty) return {};
    const RewardType currency = item == CoinPenalty ? RewardType::Coin : RewardType::Apple;
    // Rounds up, so any holding above zero loses at least 1: 95 coins lose (95 + 9) / 10 = 10, and
    // 0 lose 0.
    return {currency, 0, (Held(player, currency) + LossDivisor - 1) / LossDivisor};
}

std::vector<Json> DealCards(Player& player) {
    const int level = player.State<Profile>().level;
    std::vector<Json> cards;
    for (const Json& row : player.game.tables.Rows("master_roulette_rosamel")) {
        if (level < row.value("ActiveRankMin", 0) || level > row.value("ActiveRankMax", 0)) continue;
        const int item = row.value("BoardItemId", 0);
        cards.push_back({{"effect_type", row.at("Id")}, {"item_id", item}, {"item_num", -LossOf(player, item).count}});
    }
    player.game.random.Shuffle(cards);
    cards.resize(std::min(cards.size(), ReelLength));
    return cards;
}

Json PlayRoulette(Call& call) {
    Player& player = call.Caller();
    const std::vector<Json> cards = DealCards(player);
    Require(!cards.empty());
    TurnNotes& notes = player.State<TurnNotes>();
    if (!notes.hasRivalMoved) notes.stoppedOn = player.State<Rival>().position;
    // The hit is an index into the cards as dealt, and the client gets that same list, so their
    // order must not change after this.
    const int hit = call.game.random.Between(0, static_cast<int>(cards.size()) - 1);
    const int item = cards[hit].at("item_id");
    const Reward loss = LossOf(player, item);
    // A coin or apple penalty keeps its currency even when the loss is 0, so an empty wallet is
    // not taken for an effect.
    if (loss.type == RewardType::None) OnRivalPenalty::RunAll(player, item);
    if (loss.count > 0) Spend(player, loss);
    return {{"Hit_key", hit}, {"Card_list", cards}, {"play_date", FormatTime(call.game.now)}};
}

void CountTurnAway(Player& player, const TurnReport&, Json&) {
    Rival& rival = player.State<Rival>();
    if (player.State<Profile>().level >= LowestLevel)
        rival.turnsUntilAppearance = std::max(rival.turnsUntilAppearance - 1, 0);
}

const OnTurnEnd turnEnd("rival", CountTurnAway);

const Route routes[] = {
    {"rosamel/appear", Appear},          {"rosamel/move", Move},
    {"rosamel/return", Return},          {"board/rosamelevent/play", PlayRoulette},
    {"board/purrelpins/use", UseBadges},
};

} // namespace
} // namespace server
