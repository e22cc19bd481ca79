#pragma once

#include "foundation/Engine.h"
#include "ui/hud/telops/TelopId.h"

/// Lets an animation show a telop, which removes itself afterwards.
class TelopAnimationEvent : public Component {
public:
    void PlayAnimation();

    TelopId m_TelopId = TelopId::None;
};
