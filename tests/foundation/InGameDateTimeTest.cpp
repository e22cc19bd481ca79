/*
 * Checks that game time starts from the device's clock and, once given a readable server time,
 * runs on from that.
 */
#include "foundation/InGameDateTime.h"

#include "engine/util/Clock.h"

#include <gtest/gtest.h>

TEST(GameClock, FollowsTheDeviceUntilTheServerHasToldTheTime) {
    World world;
    const auto device = std::make_shared<ManualClock>();
    world.Provide<Clock>(device);
    const auto clock = Object::Create("Clock")->Add<InGameDateTime>();
    clock->SetBaseTime("soon");
    EXPECT_EQ(GameNow(), device->Now());

    clock->SetBaseTime("2020-01-02 03:04:05");
    // Changing the device's date adds nothing to game time; just the 90.5 s advanced below count.
    device->SetNow(DateTime(2030, 1, 1));
    device->Advance(TimeSpan::FromSeconds(90.5));
    const DateTime base(2020, 1, 2, 3, 4, 5);
    EXPECT_EQ(GameNow(), base);
    EXPECT_EQ(clock->calcNow(), base.AddSeconds(90.5));
    world.RunFrame(0);
    EXPECT_EQ(GameNow(), base.AddSeconds(90.5));
}
