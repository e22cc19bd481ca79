/*
 * Resizes an object by the ratio of the current screen aspect to the base aspect, always starting
 * from the size it had at the first call, so that repeated calls don't compound.
 */
#include "ui/widgets/UIFitScreenScale.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "foundation/iPhoneScreen.h"

DESCRIBE(UIFitScreenScale, Component) {
    FIELD(IsWidthFit);
    FIELD(IsHeightFit);
    FIELD(IsSpaceKeep);
}

void UIFitScreenScale::FitAllIn(Object& root) {
    for (const auto& fitter : root.GetAllInChildren<UIFitScreenScale>()) {
        fitter->FitScreenExec();
    }
}

void UIFitScreenScale::FitScreenExec() {
    if (!std::exchange(m_IsInitialize, true)) UpdateBaseSizeDelta();

    Vec2 size = m_BaseSizeDelta;
    const float widening = iPhoneScreen::CurrentAspect() / iPhoneScreen::BaseAspect();
    if (widening > 1 && IsWidthFit) size.x *= widening;
    if (widening < 1 && IsHeightFit) {
        const float baseHeight = iPhoneScreen::BaseScreenSizeY();
        // Keeping the space preserves the margin to the screen height. With base height 1000, size
        // 900 and widening 0.8, that gives 1250 - 100 = 1150, while plain scaling gives 1125.
        size.y = IsSpaceKeep ? baseHeight / widening - (baseHeight - size.y) : size.y / widening;
    }
    RectTransform::Of(GetObject()).SetSize(size);
}

void UIFitScreenScale::UpdateBaseSizeDelta() {
    m_BaseSizeDelta = RectTransform::Of(GetObject()).Size();
}
