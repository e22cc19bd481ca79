/*
 * Draws the trial outfit many times and checks the slots that stay the same and the number of
 * different outfits.
 */
#include "board/pieces/FriendPlayerController.h"

#include "tests/support/HostTest.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using TrialOutfitTest = HostTest;

TEST_F(TrialOutfitTest, EveryTrialOutfitKeepsTheSharedPartsAndAllSixComeUp) {
    std::set<std::array<int, 10>> seen;
    // If the six outfits are equally likely, 200 draws miss one with a chance below one in a
    // trillion.
    for (int draw = 0; draw < 200; ++draw) {
        const std::array<int, 10> outfit = FriendPlayerController::ForceCordeSetup();
        EXPECT_EQ(outfit[0], 6000005);
        EXPECT_EQ(outfit[2], 6000013);
        EXPECT_EQ(outfit[8], 0);
        EXPECT_EQ(outfit[9], 0);
        seen.insert(outfit);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen.contains({6000005, 6000016, 6000013, 0, 6000002, 6000011, 6000021, 6000025, 0, 0}));
}

} // namespace
