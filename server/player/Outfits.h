#pragma once

#include "server/core/Json.h"

#include <array>

namespace server {

/// The part worn in each slot: hair, head, face, eyewear, top, bottom, hand, accessory, back, neck. 0 is none.
using Outfit = std::array<int, 10>;

constexpr Outfit PlainOutfit = {6000005, 0, 6000013, 0, 6000001, 6000003, 0, 0, 0, 0};

/// A player's outfit sets.
struct Outfits {
    static constexpr auto Key = "outfits";

    /// Set 0 is the default outfit; 1 to 3 can be worn.
    std::array<Outfit, 4> sets{};
    int wornSet = 1;

    STORED(Outfits, sets, wornSet)
};

class Player;

/// What the worn outfit makes of a coin harvest, in percent: 100 without a bonus.
int CoinHarvestPercent(Player& player);
/// What the worn outfit adds to every harvest of ITEM.
int EventHarvestBonus(Player& player, int item);

} // namespace server
