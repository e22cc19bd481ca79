/*
 * Registers the board's screen type with the scene description, adding no fields.
 */
#include "board/scene/GameMenuBehaviour.h"

#include "engine/scene/Describe.h"

DESCRIBE(GameMenuBehaviour, MenuBehaviour) {}
