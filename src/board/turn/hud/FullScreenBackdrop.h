#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace QMLib {
class UIGradientEffect;
}

/// The tiled picture that hides the board behind a full-screen window. The dice are away for as long as it shows.
class FullScreenBackdrop : public Component {
public:
    struct Look {
        AssetPtr<Sprite> pattern; ///< Null for the default one.
        Color tint;
        Color primary;
        Color secondary;
    };

    const Look& DefaultLook() const { return m_DefaultLook; }
    /// Starts once the fades that were asked for earlier have ended.
    void Fade(bool fadein, Look look, float time);
    bool IsFadeIn() const { return m_IsFadeIn; }
    bool IsFadeOut() const { return m_IsFadeOut; }

    void OnCreated() override;

private:
    DESCRIBED;

    Routine FullScreenFade(RoutineHandle earlier, int number, bool fadein, Look look, float time);
    void Cover(const Look& look);
    void Uncover();

    Ref<Image> m_Image;
    Ref<QMLib::UIGradientEffect> m_UIGradientEffect;
    Look m_DefaultLook;
    RoutineHandle m_LastFade;
    int m_FadesAskedFor = 0;
    bool m_IsFadeIn = false;
    bool m_IsFadeOut = false;
};
