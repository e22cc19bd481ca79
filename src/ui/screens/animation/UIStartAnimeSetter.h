#pragma once

#include "foundation/Engine.h"

/// Plays a state of the animator on its object when it starts, and whenever its screen opens.
class UIStartAnimeSetter : public Component {
public:
    void Restart();
    void OnStarted() override { Restart(); }

    std::string AnimationName;
};
