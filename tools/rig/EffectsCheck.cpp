/*
 * Collects what is in force on the board from the client's data and from the server's player
 * state, and reports where they disagree. Both sides are first brought into one form, pairs of
 * item and user for effects and map ids for road blocks, so that plain set comparison does the
 * work. EffectDifferences gathers the lines of both comparisons, effects first, and an empty list
 * means that they agree.
 */
#include "tools/rig/EffectsCheck.h"

#include "board/items/BoardItemManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "server/player/Board.h"
#include "server/player/Effects.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr const char* UserNames[] = {"the game", "the player", "the rival"};

void CompareEffects(server::Player& player, std::vector<std::string>& differences) {
    const std::set<InForce> mine = InForceHere();
    const std::set<InForce> theirs = InForceOnTheServer(player);
    // Each direction needs its own pass. An item used by the player here but by the rival on the
    // server gives two lines, one from each.
    for (const InForce& effect : mine) {
        if (!theirs.contains(effect))
            differences.push_back(fmt::format("{} in force here, not on the server", NameOf(effect)));
    }
    for (const InForce& effect : theirs) {
        if (!mine.contains(effect))
            differences.push_back(fmt::format("{} in force on the server, not here", NameOf(effect)));
    }
}

void CompareRoadBlocks(server::Player& player, std::vector<std::string>& differences) {
    const std::set<int> mine = RoadBlocksHere();
    const std::set<int> theirs = RoadBlocksOnTheServer(player);
    if (mine == theirs) return;
    differences.push_back(
        fmt::format("road blocks [{}] here, [{}] on the server", fmt::join(mine, " "), fmt::join(theirs, " ")));
}

} // namespace

std::string NameOf(const InForce& effect) {
    const auto& [item, user] = effect;
    // Guards the index into the names: 2 is the rival, while -1 or 3 becomes "nobody known".
    const bool isKnown = user >= 0 && user < static_cast<int>(std::size(UserNames));
    return fmt::format("item {} by {}", item, isKnown ? UserNames[user] : "nobody known");
}

std::set<InForce> InForceHere() {
    std::set<InForce> effects;
    const auto& manager = BoardItemManager::Instance();
    // Without a manager nothing is in force here, so each effect on the server shows up as a
    // difference.
    if (!manager) return effects;
    for (const int item : manager->GetEffectItems()) {
        effects.insert({item, static_cast<int>(manager->GetEffectItemUser(item))});
    }
    return effects;
}

std::set<InForce> InForceOnTheServer(server::Player& player) {
    std::set<InForce> effects;
    for (const server::Effect& effect : player.State<server::Effects>().inForce) {
        effects.insert({effect.item_id, static_cast<int>(effect.use_type)});
    }
    return effects;
}

std::set<int> RoadBlocksHere() {
    std::set<int> blocks;
    for (const App::Vector2i cell : MyBoard().RoadClosed) {
        // The server's own numbering is used, so that the ids can be compared with its block.
        blocks.insert(server::MapId(cell.x, cell.y));
    }
    return blocks;
}

std::set<int> RoadBlocksOnTheServer(server::Player& player) {
    // The server keeps a single block, with 0 for none.
    const int block = player.State<server::Effects>().roadBlock;
    return block == 0 ? std::set<int>() : std::set<int>{block};
}

std::vector<std::string> EffectDifferences(server::Player& player) {
    std::vector<std::string> differences;
    CompareEffects(player, differences);
    CompareRoadBlocks(player, differences);
    return differences;
}
