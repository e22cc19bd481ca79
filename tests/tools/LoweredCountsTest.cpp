#include "tools/rig/HeldCounts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The device may lower a count as far as the server did, as a purchase does on both sides, or down to the server's,
// never below it: what it lowered, ended or deleted beyond that it was told by an answer that it could not read.
TEST(LoweredCountsTest, OnlyWhatTheDeviceLoweredBeyondTheServerCounts) {
    const struct {
        const char* change;
        HeldCounts before;
        HeldCounts now;
        std::vector<std::string> lowered;
    } cases[] = {
        {"lowered here alone",
         {{"coins", {100, 100}}},
         {{"coins", {90, 100}}},
         {"coins 100 → 90 here, 100 → 100 on the server"}},
        {"spent on both sides", {{"coins", {100, 100}}}, {{"coins", {90, 90}}}, {}},
        {"spent there, not yet here", {{"coins", {100, 100}}}, {{"coins", {100, 90}}}, {}},
        {"lowered less here", {{"coins", {100, 100}}}, {{"coins", {95, 90}}}, {}},
        {"raised here", {{"festival points", {120, 120}}}, {{"festival points", {130, 120}}}, {}},
        {"read as 0 here",
         {{"festival points", {120, 120}}},
         {{"festival points", {0, 120}}},
         {"festival points 120 → 0 here, 120 → 120 on the server"}},
        {"deleted here alone",
         {{"decoration 7 level", {2, 2}}},
         {{"decoration 7 level", {0, 2}}},
         {"decoration 7 level 2 → 0 here, 2 → 2 on the server"}},
        {"sold on both sides", {{"decoration 7 level", {2, 2}}}, {}, {}},
        {"an effect ended here alone",
         {{"item 5 by the rival in force", {1, 1}}, {"coins", {10, 10}}},
         {{"item 5 by the rival in force", {0, 1}}, {"coins", {10, 10}}},
         {"item 5 by the rival in force 1 → 0 here, 1 → 1 on the server"}},
        {"new on the server", {}, {{"item 5 by the rival in force", {0, 1}}}, {}},
        {"ended here as the server never kept it", {{"item 6 by the player in force", {1, 0}}}, {}, {}},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(LoweredSince(each.before, each.now), testing::ElementsAreArray(each.lowered)) << each.change;
    }
}

} // namespace
