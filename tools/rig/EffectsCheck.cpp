#include "tools/rig/EffectsCheck.h"

#include "board/items/BoardItemManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "server/player/Board.h"
#include "server/player/Effects.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

namespace {

/// An effect by its item and its user, the user as the server numbers them.
using InForce = std::pair<int, int>;

constexpr const char* UserNames[] = {"the game", "the player", "the rival"};

std::string Named(const InForce& effect) {
    const auto& [item, user] = effect;
    const bool isKnown = user >= 0 && user < static_cast<int>(std::size(UserNames));
    return fmt::format("item {} by {}", item, isKnown ? UserNames[user] : "nobody known");
}

std::set<InForce> InForceHere() {
    std::set<InForce> effects;
    const auto& manager = BoardItemManager::Instance();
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

void CompareEffects(server::Player& player, std::vector<std::string>& differences) {
    const std::set<InForce> mine = InForceHere();
    const std::set<InForce> theirs = InForceOnTheServer(player);
    for (const InForce& effect : mine) {
        if (!theirs.contains(effect))
            differences.push_back(fmt::format("{} in force here, not on the server", Named(effect)));
    }
    for (const InForce& effect : theirs) {
        if (!mine.contains(effect))
            differences.push_back(fmt::format("{} in force on the server, not here", Named(effect)));
    }
}

void CompareRoadBlock(server::Player& player, std::vector<std::string>& differences) {
    std::set<int> mine;
    for (const App::Vector2i cell : MyBoard().RoadClosed) {
        mine.insert(server::MapId(cell.x, cell.y));
    }
    const int block = player.State<server::Effects>().roadBlock;
    const std::set<int> theirs = block == 0 ? std::set<int>() : std::set<int>{block};
    if (mine == theirs) return;
    differences.push_back(
        fmt::format("road blocks [{}] here, [{}] on the server", fmt::join(mine, " "), fmt::join(theirs, " ")));
}

} // namespace

std::vector<std::string> EffectDifferences(server::Player& player) {
    std::vector<std::string> differences;
    CompareEffects(player, differences);
    CompareRoadBlock(player, differences);
    return differences;
}
