#pragma once

#include "ui/screens/fade/TimedFade.h"

/// Covers the screen and uncovers it again. It starts covered, and every fade starts from its far end.
class UIFade : public TimedFade {
public:
    enum class ColorTypes { None, Black, TipsBackGround, White, Current };

    using TimedFade::SetFadeColor;
    /// None and Current change nothing.
    void SetFadeColor(ColorTypes colorTypes);

protected:
    float StartRange(float target) const override { return 1 - target; }

private:
    DESCRIBED;

    /// That of the loading tips' backdrop, so that the board fades in from the tips and not through another colour.
    Color m_TipsBackGroundColor{0.41f, 0.93f, 0.97f};
};
