#pragma once

#include "foundation/Engine.h"

namespace engine {
class SpriteRenderer;
}

/// Lets a clip scale the sprite on its object, and tint it alone or with all the sprites below it.
class SpriteAnimationHelper : public Component {
public:
    void LateUpdate() override;

    Vec3 scale{1};
    Color color;
    float mulAlpha = 1;
    bool changeChildColor = false;

protected:
    void OnStarted() override;

private:
    Ref<SpriteRenderer> sprite;
};
