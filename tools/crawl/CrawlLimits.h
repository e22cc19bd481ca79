#pragma once

#include "engine/core/Math.h"
#include "engine/host/HeadlessHost.h"

// How long and how often the crawler looks, and how far it goes back.

/// The taps and back keys within which the board must be reached again from any state.
constexpr int MostActionsBack = 30;
/// The frames between two looks at what the game shows.
constexpr int FramesBetweenLooks = 10;

/// How many frames pass in so many game seconds.
inline int FramesOf(float seconds) {
    return engine::RoundToInt(seconds / engine::HeadlessHost::FrameSeconds);
}
