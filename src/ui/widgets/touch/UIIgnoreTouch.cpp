/*
 * Registers the touch filter for scenes; it has no fields to describe.
 */
#include "ui/widgets/touch/UIIgnoreTouch.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIIgnoreTouch, engine::Component) {}
