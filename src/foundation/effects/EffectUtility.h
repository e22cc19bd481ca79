#pragma once

#include "foundation/Engine.h"

#include <optional>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

/// Stops and scales effects, which may be empty, and finds the canvas on which the board shows them.
namespace EffectUtility {

/// Ends the emission and stops the animators. Live particles finish.
void StopEffect(const Ref<Object>& effect, bool withLoopOff);
void StopParticleRecursive(const Ref<Object>& effect, bool withLoopOff);
/// Scales each object that carries a particle system.
void SetLocalScale(const Ref<Object>& effect, Vec3 scale);
void SetLayerToUIEffect(const Ref<Object>& effect);

// Empty outside the board.
Ref<Object> GetGameEffectCanvasObject();
Ref<Object> GetGameEffectCanvasTransform();
Ref<Canvas> GetGameEffectCanvas();
Ref<RectTransform> GetGameEffectCanvasRectTransform();
/// The width and height of the canvas.
std::optional<Vec2> GetGameEffectCanvasRect();

} // namespace EffectUtility
