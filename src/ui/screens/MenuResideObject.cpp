/*
 * Registers the bars' base component, with no fields to fill.
 */
#include "ui/screens/MenuResideObject.h"

#include "engine/scene/Describe.h"

DESCRIBE(MenuResideObject, Component) {}
