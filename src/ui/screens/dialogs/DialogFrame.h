#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// What the kit's frame offers the window on its object, so that the window's template need not bind it: the title and
/// the opening and closing sounds. It fits the title's plate to the title, and hides it when there is none, or when
/// the window lies beneath another whose title plate lies over part of its words: a title cut off by another reads as
/// neither.
class DialogFrame : public Component {
public:
    void LateUpdate() override;

    /// The plate is on the screen.
    bool IsPlateShown() const;
    Rect PlateOnScreen() const;
    /// Where the letters of the title lie, in screen pixels.
    Rect WordsOnScreen() const;

    Ref<Text> title;
    Ref<RectTransform> plate;
    bool sounds = true;

private:
    bool IsWordsCutFromAbove() const;
    void FitPlate();

    float m_LeastPlateWidth = 0;
};
