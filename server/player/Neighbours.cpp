#include "server/player/Neighbours.h"

#include "server/core/BoardMap.h"
#include "server/player/Account.h"
#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/FriendBonus.h"
#include "server/player/Holdings.h"
#include "server/player/Profile.h"

namespace server {
namespace {

constexpr std::array Names = {"こはる", "そうた", "みお",   "れん",   "ひなた", "あおい", "ゆうと", "さくら",
                              "いつき", "めい",   "かえで", "りく",   "つむぎ", "はると", "すず",   "たくみ",
                              "ことね", "そら",   "のどか", "だいち", "もも",   "しゅん", "あかり", "げんた",
                              "ちひろ", "わたる", "なずな", "こうき", "みのり", "たける"};
constexpr std::array Messages = {"よろしくお願いします", "毎日サイコロふってます！", "北海道をめぐり中",
                                 "おねだり大歓迎です",   "お花をたくさん植えたい",   "のんびり旅してます"};
constexpr std::array NeighbourDecorations = {55000001, 55000003, 55000004, 51000001,
                                             52000002, 56000001, 57000001, 55000002};
constexpr int HighestLevel = 40;
constexpr int PlacedDecorations = 6;
constexpr int BlossomFestival = 800001;
constexpr int MostEventPoints = 5000;
constexpr int NewcomerRequests = 2;
constexpr Time AcceptDelay = 10 * Minute;
constexpr Time AnswerDelay = 10 * Minute;
constexpr double WishChance = 0.5;
constexpr double PassChance = 0.5;
constexpr double GoodChance = 0.3;
constexpr double HarvestChance = 0.3;
constexpr int LeastHarvestCoins = 20;
constexpr int MostHarvestCoins = 60;

struct Neighbourhood {
    static constexpr auto Key = "neighbourhood";

    std::vector<int> ids;

    STORED(Neighbourhood, ids)
};

/// Every slot that the plain outfit fills gets a part, and some of the others do.
Outfit RandomOutfit(Game& game) {
    Outfit outfit = PlainOutfit;
    for (size_t slot = 0; slot < outfit.size(); ++slot) {
        std::vector<int> parts;
        for (const Json& part : game.tables.Rows("master_corde")) {
            if (part.value("CategoryId", size_t{0}) == slot) parts.push_back(part.at("Id"));
        }
        if (!parts.empty() && (outfit[slot] != 0 || game.random.Chance(0.3))) outfit[slot] = game.random.Pick(parts);
    }
    return outfit;
}

/// A few decorations beside the routes of Hokkaido, and the piece on one of its cells.
void Decorate(Player& player) {
    Game& game = player.game;
    std::vector<int> cells;
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.region == 1) cells.push_back(mapId);
    }
    if (cells.empty()) return;
    player.State<Board>().position = game.random.Pick(cells);
    Decorations& owned = player.State<Decorations>();
    for (int placed = 0; placed < PlacedDecorations; ++placed) {
        const int beside = game.random.Pick(cells) + game.random.Between(1, 2) * 1000;
        Decoration& decoration = owned.Add(game.random.Pick(NeighbourDecorations), game.now);
        decoration.world = 1;
        decoration.region = 1;
        decoration.x = beside / 1000;
        decoration.y = beside % 1000;
        player.State<Board>().ownedCells.insert(beside);
    }
}

Player& CreateNeighbour(Game& game, size_t index) {
    Player& player = CreateAccount(game, Names[index], RandomOutfit(game));
    Profile& profile = player.State<Profile>();
    profile.level = game.random.Between(2, HighestLevel);
    profile.message = game.random.Pick(Messages);
    profile.isTutorialFinished = true;
    player.State<Inventory>().eventPoints[BlossomFestival] = game.random.Between(0, MostEventPoints);
    Decorate(player);
    return player;
}

Player& Other(Player& player, int id) {
    return *player.game.FindPlayer(id);
}

void AcceptWaitingRequests(Player& player, Friendships& mine) {
    for (const auto& [id, since] : std::map(mine.sent)) {
        const bool isFull = mine.friends.size() >= Friendships::MaxFriends;
        if (!isFull && IsSimulated(player.game, id) && player.game.now - since >= AcceptDelay) {
            BefriendBoth(player, Other(player, id));
        }
    }
}

void AnswerWishes(Player& player, Friendships& mine) {
    for (auto& [id, wish] : mine.wishes) {
        const bool isAnswered = player.game.now - wish.since >= AnswerDelay;
        if (wish.state == WishState::Asked && IsSimulated(player.game, id) && isAnswered) {
            wish = {WishState::DiceArrived, player.game.now};
        }
    }
}

void MakeWishes(Player& player, Friendships& mine) {
    const int today = GameDay(player.game.now);
    if (mine.neighbourDay == today) return;
    mine.neighbourDay = today;
    for (const int id : mine.friends) {
        Wish& wish = mine.wishes[id];
        const bool isFree = wish.state == WishState::CanAsk;
        if (isFree && IsSimulated(player.game, id) && player.game.random.Chance(WishChance)) {
            wish = {WishState::FriendAsks, player.game.now};
        }
    }
}

} // namespace

const std::vector<int>& SimulatedPlayers(Game& game) {
    std::vector<int>& ids = game.Shared<Neighbourhood>().ids;
    while (ids.size() < Names.size()) {
        ids.push_back(CreateNeighbour(game, ids.size()).id);
    }
    return ids;
}

bool IsSimulated(Game& game, int id) {
    return std::ranges::count(SimulatedPlayers(game), id) > 0;
}

int RelationOf(Player& player, int otherId) {
    const Friendships& friendships = player.State<Friendships>();
    if (friendships.friends.contains(otherId)) return 1;
    if (friendships.received.contains(otherId)) return 2;
    return friendships.sent.contains(otherId) ? 3 : 0;
}

void BefriendBoth(Player& one, Player& other) {
    for (auto [self, peer] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Friendships& friendships = self->State<Friendships>();
        friendships.received.erase(peer->id);
        friendships.sent.erase(peer->id);
        friendships.friends.insert(peer->id);
        friendships.wishes.erase(peer->id);
    }
}

void ForgetBoth(Player& one, Player& other) {
    for (auto [self, peer] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        Friendships& friendships = self->State<Friendships>();
        friendships.received.erase(peer->id);
        friendships.sent.erase(peer->id);
        friendships.friends.erase(peer->id);
        friendships.wishes.erase(peer->id);
    }
}

void LetNeighboursAct(Player& player) {
    Friendships& mine = player.State<Friendships>();
    AcceptWaitingRequests(player, mine);
    AnswerWishes(player, mine);
    MakeWishes(player, mine);
}

void LetNeighboursCallOn(Player& player) {
    FriendBonusTally& tally = player.State<FriendBonusTally>();
    Random& random = player.game.random;
    for (const int id : player.State<Friendships>().friends) {
        if (!IsSimulated(player.game, id)) continue;
        if (random.Chance(PassChance)) {
            ++tally.contactCount;
            tally.friendPoints += FriendContactPoints;
        }
        if (random.Chance(GoodChance)) ++tally.goodCount;
        if (random.Chance(HarvestChance)) {
            ++tally.harvestCount;
            tally.harvestCoins += random.Between(LeastHarvestCoins, MostHarvestCoins);
        }
    }
}

void GreetNewcomer(Player& player) {
    std::vector<int> ids = SimulatedPlayers(player.game);
    player.game.random.Shuffle(ids);
    for (size_t index = 0; index < NewcomerRequests && index < ids.size(); ++index) {
        player.State<Friendships>().received[ids[index]] = player.game.now;
        Other(player, ids[index]).State<Friendships>().sent[player.id] = player.game.now;
    }
}

} // namespace server
