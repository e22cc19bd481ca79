// Strengthening a decoration with apples and a second copy of it.
#include "server/Feature.h"

#include <cmath>

namespace server {
namespace {

// Raises a decoration's level by using up another copy of the same kind and paying apples. Every
// check comes before the payment, and the material is removed last.
constexpr float ApplesPerLevel = 7.0f;

/// In single precision, with halves going to the even neighbour, as the client shows it.
int ApplesToStrengthen(int rarity, int baseLevel, int materialLevel) {
    const float rarityValue = static_cast<float>(rarity);
    // Rarity 3, base level 2 and material level 1 cost 3 * 3 * 2 * 7 / 1 = 126. A half goes either
    // way: 3.5 becomes 4 and 10.5 becomes 10. The material level must not be 0, which Strengthen
    // checks.
    const float cost =
        rarityValue * rarityValue * static_cast<float>(baseLevel) * ApplesPerLevel / static_cast<float>(materialLevel);
    return static_cast<int>(std::nearbyint(cost));
}

Json Strengthen(Call& call) {
    Player& player = call.Caller();
    Decorations& decorations = player.State<Decorations>();
    const int baseId = call.Int("base_id");
    const int materialId = call.Int("material_id");
    Require(baseId != materialId, Status::InvalidRequest);

    Decoration& base = decorations.Get(baseId);
    const Decoration material = decorations.Get(materialId);
    Require(material.masterId == base.masterId && !material.IsPlaced() && material.level > 0);
    const Json& master = call.game.tables.Row("master_decoparts", base.masterId);
    const int maxLevel = master.value("MaxLevel", 1);
    Require(base.level < maxLevel);

    Spend(player, {RewardType::Apple, 0, ApplesToStrengthen(master.value("Rarity", 0), base.level, material.level)});
    // Levels above the maximum are lost: 8 + 5 with a maximum of 10 gives 10.
    base.level = std::min(base.level + material.level, maxLevel);
    // Read out before Remove changes the collection that base refers into.
    const Json grown = {{"id", base.id}, {"level", base.level}};
    decorations.Remove(materialId);
    return {{"User_info", UserInfo(player)}, {"Deco", grown}};
}

const Route routes[] = {{"deco/strengthen", Strengthen}};

} // namespace
} // namespace server
