/*
 * Registers the panel's two fields under their names for the engine.
 */
#include "board/turn/hud/PlayerStatusPanel.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(PlayerStatusPanel, Component) {
    FIELD(m_NameField);
    FIELD(m_MenuButton);
}
