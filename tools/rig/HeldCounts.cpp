/*
 * Tallies by name what the client shows against what the server holds, and finds the counts that
 * the client alone brought down. Counting fills one map from both sides, mostly in separate
 * passes, which meet because they build the same name for the same thing. LoweredSince then
 * compares two such tallies taken at different times.
 */
#include "tools/rig/HeldCounts.h"

#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "tools/rig/EffectsCheck.h"
#include "tools/rig/WalletCounters.h"

#include <fmt/format.h>

namespace {

class Counting {
public:
    explicit Counting(server::Player& player) : m_Player(player) {}

    void CountWallet() {
        for (const auto& [name, shown, held] : WalletCounters(m_Player)) {
            // Both numbers arrive together here, so the entry is set whole. The other counts set
            // one side at a time and must leave the other as it is.
            m_Counts[std::string(name)] = {shown, held};
        }
        for (const auto& [name, shown, held] : FestivalPoints(m_Player)) {
            m_Counts[std::string(name)] = {shown, held};
        }
    }

    void CountItems() {
        const auto& inventory = m_Player.State<server::Inventory>();
        for (const UserBoardItemData& item : MyItems().BoardItemList()) {
            // The name must match the one in the server's loop below to the letter, or one item
            // would split into two counts, each with a 0.
            m_Counts[fmt::format("item {}", item.MasterId)].shown = item.Num;
        }
        for (const auto& [id, count] : inventory.boardItems) {
            m_Counts[fmt::format("item {}", id)].held = count;
        }
        for (const UserCrystalData& crystal : MyItems().CrystalList()) {
            m_Counts[fmt::format("crystal {}", crystal.MasterId)].shown = crystal.Num();
        }
        for (const auto& [id, count] : inventory.crystals) {
            m_Counts[fmt::format("crystal {}", id)].held = count;
        }
    }

    void CountDecorationLevels() {
        for (const auto& mine : MyItems().GetDecopartsDataAllList()) {
            m_Counts[fmt::format("decoration {} level", mine->UniqueId)].shown = mine->Level;
        }
        for (const server::Decoration& decoration : m_Player.State<server::Decorations>().owned) {
            m_Counts[fmt::format("decoration {} level", decoration.id)].held = decoration.level;
        }
    }

    void CountEffects() {
        for (const InForce& effect : InForceHere()) {
            // An effect that has ended is not named at all, and so reads as 0 in a later tally.
            m_Counts[NameOf(effect) + " in force"].shown = 1;
        }
        for (const InForce& effect : InForceOnTheServer(m_Player)) {
            m_Counts[NameOf(effect) + " in force"].held = 1;
        }
        for (const int block : RoadBlocksHere()) {
            m_Counts[fmt::format("road block at {}", block)].shown = 1;
        }
        for (const int block : RoadBlocksOnTheServer(m_Player)) {
            m_Counts[fmt::format("road block at {}", block)].held = 1;
        }
    }

    // Moves the map out, so it can be called only on a Counting that is being given up.
    HeldCounts Counts() && { return std::move(m_Counts); }

private:
    server::Player& m_Player;
    HeldCounts m_Counts;
};

} // namespace

HeldCounts HeldCountsOf(server::Player& player) {
    Counting counting(player);
    counting.CountWallet();
    counting.CountItems();
    counting.CountDecorationLevels();
    counting.CountEffects();
    return std::move(counting).Counts();
}

// A count that one side no longer names is 0 there now.
std::vector<std::string> LoweredSince(const HeldCounts& before, const HeldCounts& now) {
    HeldCounts all = now;
    for (const auto& [name, then] : before) {
        // Adds zeros for names found only in the earlier tally and leaves present counts
        // untouched. Without this, a count that vanished from both sides' lists would never be
        // looked at.
        all.try_emplace(name);
    }
    std::vector<std::string> lines;
    for (const auto& [name, count] : all) {
        const auto found = before.find(name);
        const HeldCount then = found == before.end() ? HeldCount{} : found->second;
        const long long loweredHere = then.shown - count.shown;
        const bool isBelowTheServer = count.shown < count.held;
        // From 5 here and 5 on the server, 3 and 5 is reported: lowered by 2 against 0, and below
        // the server. 3 and 3 is not, as both fell by 2. From 1 and 0, 0 and 0 is not either, as
        // the device only came down to the server's count.
        if (loweredHere <= 0 || loweredHere <= then.held - count.held || !isBelowTheServer) continue;
        lines.push_back(fmt::format("{} {} → {} here, {} → {} on the server", name, then.shown, count.shown, then.held,
                                    count.held));
    }
    return lines;
}
