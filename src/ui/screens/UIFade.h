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
};
