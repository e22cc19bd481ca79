#pragma once

#include "foundation/Engine.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// Holds a player's name and a menu button together. It has no behaviour.
class PlayerStatusPanel : public Component {
public:
    Ref<Text> m_NameField;
    Ref<Button> m_MenuButton;
};
