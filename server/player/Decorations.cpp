#include "server/player/Decorations.h"

#include "server/core/Refusal.h"
#include "server/player/Profile.h"

namespace server {
namespace {

/// Adds up VALUEOF(master row, level) over the decorations that stand in the player's world.
int SumOverPlaced(Player& player, int (*valueOf)(const Json&, int)) {
    const int world = player.State<Profile>().world;
    int sum = 0;
    for (const Decoration& decoration : player.State<Decorations>().owned) {
        const Json* const master = player.game.tables.Find("master_decoparts", decoration.masterId);
        if (master && decoration.world == world) sum += valueOf(*master, decoration.level);
    }
    return sum;
}

/// In single precision and in this order, as the client computes it.
int HappyPointsOf(const Json& master, int level) {
    constexpr float GainPerLevel = 0.2f;
    const float base = master.value("HappyPoint", 0.0f);
    const auto steps = static_cast<float>(level - 1);
    return static_cast<int>(steps * steps * (base * master.value("Rarity", 0.0f)) * GainPerLevel + base);
}

int AppleRoomOf(const Json& master, int) {
    return master.value("AppleLimitAdd", 0);
}

} // namespace

Decoration& Decorations::Add(int masterId, Time now) {
    const int id = owned.empty() ? 1 : owned.back().id + 1;
    return owned.emplace_back(Decoration{.id = id, .masterId = masterId, .harvestedAt = now});
}

Decoration& Decorations::Get(int id) {
    const auto found = std::ranges::find(owned, id, &Decoration::id);
    Require(found != owned.end());
    return *found;
}

void Decorations::Remove(int id) {
    std::erase_if(owned, [id](const Decoration& decoration) { return decoration.id == id; });
}

int Decorations::CountOf(int masterId) const {
    return static_cast<int>(std::ranges::count(owned, masterId, &Decoration::masterId));
}

void Ripen(Game& game, Decoration& decoration, int lots) {
    const Time interval =
        game.tables.Row("master_decoparts", decoration.masterId).value("NormalHarvestAddingSpeed_s", 0);
    decoration.harvestedAt = std::min(decoration.harvestedAt, game.now - lots * interval);
}

int HappyPoints(Player& player) {
    return SumOverPlaced(player, HappyPointsOf);
}

int AppleCap(Player& player) {
    const int points = HappyPoints(player);
    int capOfRank = 0;
    for (const Json& rank : player.game.tables.Rows("master_happypoint")) {
        if (rank.value("LowerLimit", 1) > points) break;
        capOfRank = rank.value("AppleMax", 0);
    }
    return capOfRank + SumOverPlaced(player, AppleRoomOf);
}

} // namespace server
