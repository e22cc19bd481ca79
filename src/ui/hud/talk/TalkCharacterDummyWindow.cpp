/*
 * Adds no fields to those of its base class.
 */
#include "ui/hud/talk/TalkCharacterDummyWindow.h"

#include "engine/scene/Describe.h"

DESCRIBE(TalkCharacterDummyWindow, MenuDialogBase) {}
