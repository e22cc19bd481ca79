#pragma once

#include "foundation/Engine.h"

/// How a piece's effect plays.
struct PieceEffectPlay {
    /// The playback speed of every particle system in it.
    float speed = 1;
    /// A looping effect would never end, and would hold up whatever waits for it: it is removed at once.
    bool endsIfLooping = false;
};

/// Plays a particle effect once at `position` under `parent`, and removes it. An empty template plays nothing.
Routine PlayPieceEffect(Ref<Object> effectTemplate, Ref<Object> parent, Vec3 position = Vec3(0),
                        PieceEffectPlay play = {});
