#pragma once

#include "foundation/Engine.h"

/// Shows a used item flying from the player to its place on the HUD: it circles, rises, drops and homes in.
class ItemUseEffect : public Component {
public:
    /// Both are screen points. Empty outside the board.
    static Ref<ItemUseEffect> Create(Vec3 from, Vec3 to);
    /// Ends after the flight, and destroys the object.
    Routine ExecuteUpdater();

private:
    DESCRIBED;

    Routine Circle(Ref<Object> sparkle);

    Ref<Object> m_Sparkle;
    Ref<Object> m_Burst;
    /// Fractions of the canvas, from its middle.
    Vec2 m_upTargetPos{0};
    Vec2 m_downStartPos{0};
    Vec2 m_downTargetPos{0};

    Vec2 m_startPosition{0};
    Vec2 m_targetPosition{0};
};
