/*
 * Shifts an object once by a screen-dependent bias, and can mirror it for the other hand as often
 * as Reposition is called.
 */
#include "ui/widgets/UIAlign.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIAlign, Component) {
    FIELD(mAlignType);
}

DESCRIBE(UIAlignExtra, UIAlign) {
    FIELD(m_ReversePosition);
    FIELD(m_ReverseScale);
    FIELD(m_ReverseRotateY);
}

DESCRIBE(UIAlignManager, Component) {
    FIELD(IsUseHandReverse);
}

void UIAlign::OnStarted() {
    // Despite its name, the flag is true once the shift is done, so an earlier call to Reposition
    // is not repeated here.
    if (!isFirstReposition) Reposition();
}

void UIAlign::Reposition() {
    if (std::exchange(isFirstReposition, true)) return;
    const Vec3 bias(0, iPhoneScreen::GetBiasScreenAlignY(mAlignType), 0);
    GetObject().SetLocalPosition(GetObject().LocalPosition() + bias);
}

void UIAlignExtra::Reposition() {
    // The shift comes first, so that the position stored below includes it.
    UIAlign::Reposition();
    Object& object = GetObject();
    if (!std::exchange(m_InitializeExtra, true)) {
        m_InitializePosition = object.WorldPosition();
        m_InitializeScale = object.LocalScale();
        m_InitializeRotationEulerAngles = object.LocalEulerAngles();
    }

    const float side = UIAlignManager::isExist() && UIAlignManager::Instance()->IsUseHandReverse ? -1 : 1;
    // Working from the stored values lets repeated calls switch sides without piling up: x = 3
    // gives -3, and 3 again.
    if (m_ReversePosition) object.SetWorldPosition(m_InitializePosition * Vec3(side, 1, 1));
    if (m_ReverseScale) object.SetLocalScale(m_InitializeScale * Vec3(side, 1, 1));
    if (m_ReverseRotateY) object.SetLocalEulerAngles(m_InitializeRotationEulerAngles * Vec3(1, side, 1));
}
