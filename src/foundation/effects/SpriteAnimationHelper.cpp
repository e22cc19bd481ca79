#include "foundation/effects/SpriteAnimationHelper.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(SpriteAnimationHelper, Component) {
    FIELD(scale);
    FIELD(color);
    FIELD(mulAlpha);
    FIELD(changeChildColor);
}

void SpriteAnimationHelper::OnStarted() {
    sprite = GetObject().Get<SpriteRenderer>();
    if (!sprite) return;
    scale = sprite->scale;
    color = sprite->color;
}

void SpriteAnimationHelper::LateUpdate() {
    if (!sprite) return;
    sprite->scale = scale;
    const Color shown = color.WithAlpha(color.a * mulAlpha);
    if (shown == sprite->color) return;
    sprite->color = shown;
    if (changeChildColor) MenuUtility::SetMyselfAndChildToolkitSpriteColor(GetObject(), shown);
}
