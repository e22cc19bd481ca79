#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// What the kit's frame offers the window on its object, so that the window's template need not bind it: the title and
/// the opening and closing sounds. It fits the title's plate to the title, and hides it when there is none.
class DialogFrame : public Component {
public:
    void LateUpdate() override;

    Ref<Text> title;
    Ref<RectTransform> plate;
    bool sounds = true;

private:
    float m_LeastPlateWidth = 0;
};
