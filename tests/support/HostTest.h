#pragma once

#include "engine/host/HeadlessHost.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A test in an empty world on the headless host, with a small screen.
class HostTest : public testing::Test {
protected:
    static constexpr int ScreenWidth = 200;
    static constexpr int ScreenHeight = 100;

    engine::HostOptions Options() const {
        return {.folders = engine::Folders::Below(folder.Path()), .screen = {ScreenWidth, ScreenHeight}};
    }

    TemporaryFolder folder;
    std::optional<engine::HeadlessHost> host{std::in_place, Options()};
};
