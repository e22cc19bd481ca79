/*
 * Keeps a player's decorations and derives from the master_decoparts table what they yield and add
 * up to. The ripe amount is not stored: RipeYield computes it from harvestedAt and the game's
 * clock, and Ripen and RipenFully raise it by setting harvestedAt back. All three pick their
 * columns through Current, so they agree on whether an event is on. HappyPoints and AppleCap sum
 * over the placed decorations.
 */
#include "server/player/Decorations.h"

#include "server/core/Refusal.h"
#include "server/player/Board.h"
#include "server/player/EventPoints.h"
#include "server/player/Profile.h"
#include "server/player/Rewards.h"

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
    // Base 100, rarity 2 and level 3 give 2 * 2 * 200 * 0.2 + 100 = 260. At level 1 just the base
    // is left.
    return static_cast<int>(steps * steps * (base * master.value("Rarity", 0.0f)) * GainPerLevel + base);
}

/// A decoration whose event yields a festival's points is in its event only while that festival runs: the festivals
/// come back each month, which a window of dates cannot say.
bool IsItsFestivalRunning(Game& game, int eventItem) {
    return !IsEventPoint(eventItem) || eventItem == RunningEventId(game);
}

/// The decoration's own values inside its event window, and its normal ones outside.
std::string Current(Game& game, const Json& master, const std::string& name) {
    const int eventItem = master.value("EventHarvestItemId", 0);
    // The start belongs to the window, the end does not. Without an event item the normal columns
    // apply whatever the dates say.
    const bool isInEvent = eventItem != 0 && FromSerialDay(master.value("EventSerialStartTime", "")) <= game.now &&
                           game.now < FromSerialDay(master.value("EventSerialEndTime", "")) &&
                           IsItsFestivalRunning(game, eventItem);
    return (isInEvent ? "Event" : "Normal") + name;
}

int AppleRoomOf(const Json& master, int) {
    return master.value("AppleLimitAdd", 0);
}

} // namespace

Decoration& Decorations::Add(int masterId, Time now) {
    // Relies on owned staying in rising order. After 1, 2, 3 comes 4, but once 3 is removed the
    // next is 3 again.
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

std::vector<int>& VisitHarvests::On(int host, Time now) {
    // The first call on a new game day empties the whole map, not just this host's list.
    if (day != GameDay(now)) {
        day = GameDay(now);
        byHost.clear();
    }
    return byHost[host];
}

std::vector<int> Footprint(Game& game, int masterId, int x, int y, bool isMirrored) {
    const Json& master = game.tables.Row("master_decoparts", masterId);
    const int across = master.value(isMirrored ? "SizeY" : "SizeX", 1);
    const int down = master.value(isMirrored ? "SizeX" : "SizeY", 1);
    std::vector<int> cells;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            // With SizeX 2 and SizeY 1 at 5, 7 the cells are 5007 and 4007, and mirrored 5007 and
            // 5008.
            cells.push_back(MapId(x - column, y + row));
        }
    }
    return cells;
}

Yield RipeYield(Game& game, const Decoration& decoration) {
    // In single precision, as the client computes it.
    constexpr float MaxGainPerLevel = 0.2f;
    constexpr float SpeedGainPerLevel = 0.026f;
    const Json& master = game.tables.Row("master_decoparts", decoration.masterId);
    const int item = master.value(Current(game, master, "HarvestItemId"), 0);
    const int lot = master.value(Current(game, master, "HarvestAmount"), 0);
    const int baseMax = master.value(Current(game, master, "HarvestMaxValue"), 0);
    const int baseSpeed = master.value(Current(game, master, "HarvestAddingSpeed_s"), 0);
    const int levels = std::clamp(decoration.level, 0, 1000) - 1;
    const auto steps = static_cast<float>(levels);
    const Time most = baseMax + static_cast<Time>(static_cast<float>(baseMax) * (steps * steps) * MaxGainPerLevel);
    const Time speed = baseSpeed - static_cast<Time>(static_cast<float>(baseSpeed * levels) * SpeedGainPerLevel);
    // Speed and lot are divisors below, so a zero has to leave here.
    if (item == 0 || lot <= 0 || most <= 0 || speed <= 0 || decoration.harvestedAt >= game.now) return {item, 0};
    // Both divisions drop the remainder. With lot 10, maximum 50, speed 60 and 600 passed, level 1
    // gets min(10, 5) lots, which is 50. Level 3 has maximum 90 and speed 57, so min(10, 9) lots,
    // which is 90.
    const Time lots = std::min((game.now - decoration.harvestedAt) / speed, most / lot);
    return {item, static_cast<int>(lots * lot)};
}

// By the values in force, as the client ripens it: the interval of a harvest event while it runs.
void Ripen(Game& game, Decoration& decoration, int lots) {
    const Json& master = game.tables.Row("master_decoparts", decoration.masterId);
    const Time interval = master.value(Current(game, master, "HarvestAddingSpeed_s"), 0);
    // The clock is not moved forward: at 1000, three lots of 60 set it to 820, but one already at
    // 700 stays.
    decoration.harvestedAt = std::min(decoration.harvestedAt, game.now - lots * interval);
}

void RipenFully(Game& game, Decoration& decoration) {
    const Json& master = game.tables.Row("master_decoparts", decoration.masterId);
    const int lot = master.value(Current(game, master, "HarvestAmount"), 0);
    // A maximum of 50 in lots of 10 asks for 6 lots. The check on lot guards the division.
    if (lot > 0) Ripen(game, decoration, master.value(Current(game, master, "HarvestMaxValue"), 0) / lot + 1);
}

int HappyPoints(Player& player) {
    return SumOverPlaced(player, HappyPointsOf);
}

int AppleCap(Player& player) {
    const int points = HappyPoints(player);
    int capOfRank = 0;
    for (const Json& rank : player.game.tables.Rows("master_happypoint")) {
        // Needs the rows by rising LowerLimit: with limits 10, 100 and 300, 150 points take the
        // second row's cap, and 5 points leave it at 0.
        if (rank.value("LowerLimit", 1) > points) break;
        capOfRank = rank.value("AppleMax", 0);
    }
    return capOfRank + SumOverPlaced(player, AppleRoomOf);
}

} // namespace server
