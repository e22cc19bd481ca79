#pragma once

#include "ui/screens/MenuDialogMessage.h"

namespace engine {
class Button;
} // namespace engine

/// A message with one button. It answers Yes when that is pressed, and No when it is closed in any other way.
class MenuDialogDecide : public MenuDialogMessage {
public:
    static constexpr int RowCharaMax = 20;

    /// Passed as the custom parameter.
    struct OpenParameter {
        /// When empty, the button keeps the template's label.
        std::string ButtonName{};
        /// Scales the message so that a row holds RowCharaMax full-width characters.
        bool RescaleByRowCharaMax = true;
        int MessageFontSize = DefaultFontSize;
        /// The dialog is placed at this object.
        Ref<Object> Parent{};
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void SetCustomParam(const DialogValue& arg) override;

    void OnClickButtonOK();
    void OnCloseButton();

private:
    DESCRIBED;

    void ButtonResize();

    Ref<RectTransform> m_DefaultButtonTextRange;
    Ref<Button> m_DecideButton;
    Ref<Text> m_DecideButtonText;
    bool m_RescaleRowText = true;
    DialogParameter::CloseParameter m_CloseParam;
};
