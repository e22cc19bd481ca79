#include "social/FriendPosDisplay.h"

#include <gtest/gtest.h>

namespace {

// The creator hands in the map camera's orthographic size divided by 5.
TEST(FriendPosDisplay, TheMarkGrowsAsTheMapIsZoomedIn) {
    const struct {
        float orthographicSize;
        float scale;
    } cases[] = {{10, 0.5f}, {2.5f, 2}, {5, 1}, {0, 999.99994f}};
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(FriendPosDisplay::ScaleFor(each.orthographicSize / 5), each.scale) << each.orthographicSize;
    }
}

} // namespace
