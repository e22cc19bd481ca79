#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"

/// Draws nothing and takes touches: it widens a button beyond its picture.
class ButtonTouchRangeSetter : public engine::Graphic {};

DESCRIBE(ButtonTouchRangeSetter, engine::Graphic) {}
