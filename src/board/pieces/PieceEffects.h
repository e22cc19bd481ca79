#pragma once

#include "foundation/Engine.h"

/// Plays a particle effect once at `position` under `parent`, and removes it. An empty template plays nothing.
Routine PlayPieceEffect(Ref<Object> effectTemplate, Ref<Object> parent, Vec3 position = Vec3(0));
