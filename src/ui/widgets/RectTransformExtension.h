#pragma once

#include "engine/ui/RectTransform.h"

#include <span>

/// The width and height of the upright box around a rectangle, or around points.
namespace QMLib::RectTransformExtension {

engine::Vec2 CalcWorldSize2D(const engine::RectTransform& rect);
engine::Vec2 CalcLocalSize2D(const engine::RectTransform& rect);
engine::Vec2 CalcSize2D(std::span<const engine::Vec3> points);

} // namespace QMLib::RectTransformExtension
