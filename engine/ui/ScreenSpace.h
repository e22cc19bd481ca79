#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

class Object;

// Between the screen (pixels from the lower left) and objects on a canvas, whatever the mode of that canvas.

Vec2 LocalToScreen(const Object& object, Vec2 localPoint = Vec2(0));
/// The point of the object's xy plane that shows there. Nothing when the object is flattened or seen edge-on.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);
/// The upright box around the object's rectangle; a mere point when it has none.
Rect ScreenRect(const Object& object);
/// The same box as the object would show at its own scale of 1, about its pivot: where a part that pops up or swells
/// for a moment comes to rest.
Rect ScreenRectAtRest(const Object& object);
bool CoversScreenPoint(const Object& object, Vec2 screenPoint);

/// The same conversions for a known transformation from the object's space to the screen.
Vec2 Project(const Mat4& localToScreen, Vec2 localPoint);
std::optional<Vec2> Unproject(const Mat4& localToScreen, Vec2 screenPoint);

} // namespace engine
