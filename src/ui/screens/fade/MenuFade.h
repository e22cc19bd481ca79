#pragma once

#include "ui/screens/fade/TimedFade.h"

/// A scene's own fade. It goes on from the present coverage, so a fade that starts half way takes half the time.
class MenuFade : public TimedFade {
public:
    enum class ColorTypes { None, Black, White, Current };

    using TimedFade::SetFadeColor;
    /// None and Current change nothing.
    void SetFadeColor(ColorTypes colorTypes);

protected:
    float StartRange(float /*target*/) const override { return FadeRange(); }
};
