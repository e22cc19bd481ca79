#pragma once

#include "engine/graphics/Layers.h"
#include "engine/scene/Layers.h"

/// The object layers that the board's code asks for.
namespace LayerDefs {

/// Effects that are shown over the UI.
int LayerUIEffect();
/// What the board camera's touch tests can hit.
int LayerField();
int LayerDice();
engine::LayerMask LayerMaskField();

} // namespace LayerDefs
