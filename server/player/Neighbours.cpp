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
constexpr int HighestLevel = 40;
/// A week of play: a dozen decorations and more, up to forty for the keenest, on the land of the first regions.
constexpr int LeastDecorations = 12;
constexpr int MostDecorations = 40;
/// From this level on, a neighbour has opened a third region.
constexpr int ThirdRegionLevel = 15;
/// How far from a station a neighbour builds, in cells.
constexpr int BuildingReach = 3;
constexpr int HighestDecorationLevel = 3;
constexpr int LongestSinceHarvest = 6 * Hour;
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

/// How many points a simulated player has gathered by the end of a festival's open period.
struct FestivalKeenness {
    static constexpr auto Key = "festival_keenness";
    static constexpr int Unknown = -1;

    int pointsAtTheEnd = Unknown;

    STORED(FestivalKeenness, pointsAtTheEnd)
};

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

/// The decorations that a player buys in his first week: the common ones more often, and none of an event's.
std::vector<int> FirstWeekDecorations(Game& game) {
    constexpr int HighestRarity = 3;
    std::vector<int> choices;
    for (const Json& master : game.tables.Rows("master_decoparts")) {
        const int rarity = master.value("Rarity", 0);
        const bool isEvent = !master.value("EventSerialStartTime", std::string()).empty();
        if (rarity < 1 || rarity > HighestRarity || isEvent || master.value("NotForSale", false)) continue;
        choices.insert(choices.end(), HighestRarity + 1 - rarity, master.at("Id").get<int>());
    }
    return choices;
}

/// The land of the open regions that lies within reach of a station.
std::vector<int> LandNear(Game& game, int station, int openRegions) {
    std::vector<int> land;
    for (int dx = -BuildingReach; dx <= BuildingReach; ++dx) {
        for (int dy = -BuildingReach; dy <= BuildingReach; ++dy) {
            const auto found = FieldCells(game).find(MapId(station / 1000 + dx, station % 1000 + dy));
            if (found == FieldCells(game).end()) continue;
            const FieldCell& cell = found->second;
            if (cell.region <= openRegions && CanCarryDecoration(cell) && cell.eventParamId == 0)
                land.push_back(found->first);
        }
    }
    return land;
}

/// Land around the stations of the open regions: first, in no particular order, around the home station, where a
/// player builds most; then around the others.
std::vector<int> BuildingSites(Game& game, Random& luck, int home, int openRegions) {
    std::vector<int> nearHome = LandNear(game, home, openRegions);
    std::set<int> elsewhere;
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.type != CellType::Station || cell.region > openRegions || mapId == home) continue;
        for (const int site : LandNear(game, mapId, openRegions))
            elsewhere.insert(site);
    }
    std::vector<int> others(elsewhere.begin(), elsewhere.end());
    luck.Shuffle(nearHome);
    luck.Shuffle(others);
    nearHome.insert(nearHome.end(), others.begin(), others.end());
    return nearHome;
}

/// A map like a player's after a week: decorations of many kinds around the stations of the regions that he has
/// opened, most around one of Hokkaido's, none on another, some of them ripe; and the piece beside that station.
void Decorate(Player& player) {
    Game& game = player.game;
    // The map has luck of its own, so that how it is laid out leaves the draws of the game alone.
    Random luck(static_cast<std::uint64_t>(player.id));
    Board& board = player.State<Board>();
    board.areaLevel = player.State<Profile>().level >= ThirdRegionLevel ? 2 : 1;
    std::vector<int> stations;
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.region == 1 && cell.type == CellType::Station) stations.push_back(mapId);
    }
    const std::vector<int> choices = FirstWeekDecorations(game);
    if (stations.empty() || choices.empty()) return;
    const int home = luck.Pick(stations);
    board.position = RouteCellAt(game, home).neighbours.front();

    const int wanted = std::clamp(LeastDecorations + player.State<Profile>().level, LeastDecorations, MostDecorations);
    const std::vector<int> sites = BuildingSites(game, luck, home, board.areaLevel + 1);
    std::set<int> free(sites.begin(), sites.end());
    Decorations& owned = player.State<Decorations>();
    int placed = 0;
    for (auto site = sites.begin(); site != sites.end() && placed < wanted; ++site) {
        const int masterId = luck.Pick(choices);
        const bool isMirrored = luck.Chance(0.5);
        const std::vector<int> cells = Footprint(game, masterId, *site / 1000, *site % 1000, isMirrored);
        if (!std::ranges::all_of(cells, [&free](int cell) { return free.contains(cell); })) continue;
        for (const int cell : cells)
            free.erase(cell);
        board.ownedCells.insert(cells.begin(), cells.end());

        Decoration& decoration = owned.Add(masterId, game.now - luck.Between(0, LongestSinceHarvest));
        decoration.world = 1;
        decoration.region = FieldCells(game).at(*site).region;
        decoration.x = *site / 1000;
        decoration.y = *site % 1000;
        decoration.isMirrored = isMirrored;
        decoration.level = luck.Between(1, HighestDecorationLevel);
        ++placed;
    }
}

Player& CreateNeighbour(Game& game, size_t index) {
    Player& player = CreateAccount(game, Names[index], RandomOutfit(game));
    Profile& profile = player.State<Profile>();
    profile.level = game.random.Between(2, HighestLevel);
    profile.message = game.random.Pick(Messages);
    profile.isTutorialFinished = true;
    player.State<FestivalKeenness>().pointsAtTheEnd = game.random.Between(0, MostEventPoints);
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

int SimulatedEventPoints(Player& neighbour, double share) {
    FestivalKeenness& keenness = neighbour.State<FestivalKeenness>();
    // A neighbour made before he had a keenness of his own keeps the tally he was given then.
    if (keenness.pointsAtTheEnd == FestivalKeenness::Unknown) {
        keenness.pointsAtTheEnd = neighbour.State<Inventory>().eventPoints[BlossomFestival];
    }
    return static_cast<int>(keenness.pointsAtTheEnd * share);
}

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
