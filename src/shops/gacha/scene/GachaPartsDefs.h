#pragma once

#include <array>

/// The names and tables of the gacha machine.
namespace GachaPartsDefs {

// The animation states of the machine.
constexpr auto HashDoorOpen = "gacha_cut01";
constexpr auto HashSelectLeftBox = "gacha_cut03_L";
constexpr auto HashSelectCenterBox = "BOX_center";
constexpr auto HashSelectRightBox = "gacha_cut03_R";
constexpr auto HashSelectOpenBox = "gacha_cut04";
constexpr auto HashRareFive = "star_5";
constexpr auto HashRareFour = "gacha_window_st4";
constexpr auto HashRareThree = "gacha_window_st3";
constexpr auto HashRareTwo = "gacha_window_st2";
constexpr auto HashRareOne = "gacha_window_st1";
constexpr auto HashRareNone = "gacha_window_st0";
constexpr auto ResultView = "result_view";

enum class GachaState { Init, WaitForTap, TapMachine, WaitForResult, Result, TapWait, ResultView, End };

constexpr int MaxRarity = 5;

/// Row r holds the weights of the looks for a prize of rarity r + 1.
template <size_t Looks>
using WeightTable = std::array<std::array<int, Looks>, MaxRarity>;

constexpr WeightTable<3> FlowerTable{{{100, 0, 0}, {100, 0, 0}, {70, 30, 0}, {40, 60, 0}, {5, 60, 35}}};
/// The capsule ball's; the same weights as the flower's, kept apart.
constexpr WeightTable<3> BoxTable{{{100, 0, 0}, {100, 0, 0}, {70, 30, 0}, {40, 60, 0}, {5, 60, 35}}};
constexpr WeightTable<4> EffectTable{{{100, 0, 0, 0}, {100, 0, 0, 0}, {70, 30, 0, 0}, {3, 17, 80, 0}, {1, 3, 11, 85}}};

/// The look, counted from 1, that the number `drawn` picks in the row of `rarity`: the first at which the running
/// total reaches it. 0 for a rarity outside the table.
template <size_t Looks>
constexpr int LookOf(const WeightTable<Looks>& table, int rarity, int drawn) {
    if (rarity < 1 || rarity > MaxRarity) return 0;
    int total = 0;
    for (size_t look = 0; look < Looks; ++look) {
        total += table[rarity - 1][look];
        if (total >= drawn) return static_cast<int>(look) + 1;
    }
    return static_cast<int>(Looks);
}

template <size_t Looks>
constexpr int WeightSum(const WeightTable<Looks>& table, int rarity) {
    if (rarity < 1 || rarity > MaxRarity) return 0;
    int total = 0;
    for (const int weight : table[rarity - 1]) {
        total += weight;
    }
    return total;
}

} // namespace GachaPartsDefs
