#pragma once

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class DrawList;
class Object;

/// What an object is drawn with, handed down to its children.
struct PaintState {
    DrawList& list;
    Mat4 worldToScreen{1};
    /// The canvas's own screen pixels to a unit.
    float canvasScale = 1;
    Mat4 toWorld{1};
    float opacity = 1;
    float brightness = 1;
    bool greyed = false;
    /// Whether the object is cut to its rectangle, together with its children. Not handed down.
    bool clips = false;
};

/// A component that changes how its object and all below it are drawn.
class IPaintModifier {
public:
    virtual void ModifyPaint(PaintState& state) = 0;

protected:
    ~IPaintModifier() = default;
};

/// False for an object that is switched off, or whose canvas has a place of its own in the drawing order.
bool IsPaintedWithParent(const Object& object);

void PaintCanvas(Canvas& canvas, DrawList& list);

} // namespace engine
