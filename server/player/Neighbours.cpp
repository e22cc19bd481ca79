#include "server/player/Neighbours.h"

#include "server/player/Account.h"
#include "server/player/Profile.h"

namespace server {
namespace {

constexpr std::array Names = {"こはる", "そうた", "みお",   "れん",   "ひなた", "あおい", "ゆうと", "さくら",
                              "いつき", "めい",   "かえで", "りく",   "つむぎ", "はると", "すず",   "たくみ",
                              "ことね", "そら",   "のどか", "だいち", "もも",   "しゅん", "あかり", "げんた",
                              "ちひろ", "わたる", "なずな", "こうき", "みのり", "たける"};
constexpr int HighestLevel = 40;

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

} // namespace

const std::vector<int>& SimulatedPlayers(Game& game) {
    std::vector<int>& ids = game.Shared<Neighbourhood>().ids;
    while (ids.size() < Names.size()) {
        Player& player = CreateAccount(game, Names[ids.size()], RandomOutfit(game));
        player.State<Profile>().level = game.random.Between(2, HighestLevel);
        player.State<Profile>().isTutorialFinished = true;
        ids.push_back(player.id);
    }
    return ids;
}

} // namespace server
