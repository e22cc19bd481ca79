#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The service that describes the picture the player sees. The host keeps it up to date.
struct Screen {
    Vec2 Size() const { return {width, height}; }

    /// In pixels.
    int width = 1334;
    int height = 750;
    /// Pixels to the inch.
    float density = 160;

    /// What the game asks of the host.
    int framesPerSecond = 30;
    bool verticalSync = false;
    bool staysAwake = false;
};

} // namespace engine
