#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Image;

class Button : public Control, public IPointerClickHandler {
public:
    /// The button's face: `image`, or else the one on its own object.
    Ref<Image> GetImage() const;

    void OnPointerClick(PointerEvent& event) override;

    Event<> click;
    Ref<Image> image;
};

} // namespace engine
