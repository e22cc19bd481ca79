/*
 * Tests the rules for giving, spending and capping what a player owns, mostly by calling the
 * reward functions inside Edit and sometimes by reading the result from a posted call. Each test
 * sets the amounts it depends on first, so that the caps and remainders come out as exact numbers.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using ServerRewards = ServerTest;

constexpr int House = 50'000'001;

TEST_F(ServerRewards, MovesRefillByTimeAndKeepTheRemainder) {
    // The hour before the spending must not count: from 12:00, 71 minutes would refill all five
    // moves.
    Wait(Hour);
    Edit([](Player& player) {
        MovesOf(player).maximum = MovesOf(player).count = 20;
        Spend(player, {RewardType::Dice, 0, 5});
    });
    // One move returns every 5 minutes: 11 minutes give two, 15 + 2 = 17, and the update time
    // stands at 13:10, keeping the last minute for the next move.
    Wait(11 * Minute);
    Json info = LogIn()["User_info"];
    EXPECT_EQ(info["movable_count_remain"], 17);
    EXPECT_EQ(info["last_movable_count_update"], "2025-04-15 13:10:00");
    Wait(Day);
    EXPECT_EQ(LogIn()["User_info"]["movable_count_remain"], 20);
}

TEST_F(ServerRewards, WhatDoesNotFitGoesWholeToThePresentBox) {
    Edit([](Player& player) {
        player.State<PresentBox>() = {};
        player.State<Inventory>().boardItems[100011] = 97;
        EXPECT_TRUE(Grant(player, Reward::OfItem(100011, 1)));
        // 98 + 2 would pass the cap of 99, so none is added and both go to the box.
        EXPECT_FALSE(Grant(player, Reward::OfItem(100011, 2)));
    });
    Edit([](Player& player) {
        EXPECT_EQ(Held(player, RewardType::BoardItem, 100011), 98);
        EXPECT_EQ(player.State<PresentBox>().presents.at(0).reward.count, 2);
        EXPECT_EQ(GrantUpToCap(player, Reward::OfItem(100011, 2)), 1);
    });
    // Still one present: GrantUpToCap took one of two and sent no rest to the box.
    EXPECT_EQ(Post("board/gamedata")["Batch"]["present"], 1);
}

TEST_F(ServerRewards, DecorationsAreNumberedHighestPlusOneAndRaiseTheAppleCapOncePlaced) {
    ReplaceTable("master_decoparts", R"([{"Id": 50000001, "HappyPoint": 10, "Rarity": 3, "AppleLimitAdd": 5}])");
    ReplaceTable("master_happypoint", R"([{"LowerLimit": 0, "AppleMax": 100}, {"LowerLimit": 16, "AppleMax": 200}])");
    Edit([](Player& player) {
        auto& decorations = player.State<Decorations>() = {};
        Grant(player, Reward::OfItem(House, 3));
        // Of 1, 2 and 3 only 2 remains, so the next id is 3: neither the gap at 1 nor a fresh 4.
        decorations.Remove(1);
        decorations.Remove(3);
        EXPECT_EQ(decorations.Add(House, Start).id, 3);
        EXPECT_EQ(Cap(player, RewardType::Apple), 100);

        decorations.Get(2).world = 1;
        decorations.Get(2).level = 2;
        EXPECT_EQ(HappyPoints(player), 16);
        // 16 points just reach the second row's limit, giving 200, and the placed house adds 5.
        EXPECT_EQ(Cap(player, RewardType::Apple), 205);
    });
}

TEST_F(ServerRewards, BoughtGemsAreSpentLast) {
    Edit([](Player& player) {
        // The 10 gems include the 6 bought ones, so 4 are free. The first 3 come from those; the
        // next 3 take the last free one and 2 bought.
        const Wallet& wallet = player.State<Wallet>() = {.gems = 10, .paidGems = 6};
        Spend(player, {RewardType::Diamond, 0, 3});
        EXPECT_EQ(wallet.paidGems, 6);
        Spend(player, {RewardType::Diamond, 0, 3});
        EXPECT_EQ(wallet.paidGems, 4);
    });
}

} // namespace
} // namespace server
