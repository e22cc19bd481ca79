#pragma once

#include "ui/screens/MenuDialogBase.h"

/// What the two standard dialogs share: a frame that grows with its message, at a place that the opener may choose.
class MenuDialogMessage : public MenuDialogBase {
public:
    static constexpr int DefaultFontSize = 30;

protected:
    void SetMessageStyle(int fontSize, const Ref<Object>& place);
    /// Grows the frame by what the message is taller than its default range.
    void Resize();

private:
    DESCRIBED;

    Ref<RectTransform> m_WindowBackground;
    Ref<RectTransform> m_DefaultMessageRange;
};
