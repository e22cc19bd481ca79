/*
 * Fits a one-button message to its contents and reports how it was closed. SetCustomParam takes
 * the label, font size, place and row scaling from the opener, and Open then measures the text to
 * enlarge the frame and the button. The two handlers write the answer into m_CloseParam before
 * CloseSelf, and Close hands it back.
 */
#include "ui/screens/MenuDialogDecide.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(MenuDialogDecide, MenuDialogMessage) {
    OPTIONAL_FIELD(m_DefaultButtonTextRange);
    OPTIONAL_FIELD(m_DecideButton);
    OPTIONAL_FIELD(m_DecideButtonText);
    HANDLER(OnClickButtonOK);
    HANDLER(OnCloseButton);
}

void MenuDialogDecide::Open(const DialogValue& arg) {
    m_CloseParam.Result = DialogParameter::ResultType::No;
    MenuDialogBase::Open(arg);
    // Comes before Resize, which measures the description as it stands, so that the frame fits the
    // rescaled text.
    if (m_RescaleRowText && m_DescriptionText) MenuUtility::SetRowSize(*m_DescriptionText, RowCharaMax);
    Resize();
    ButtonResize();
}

DialogValue MenuDialogDecide::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}

void MenuDialogDecide::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    if (m_DecideButtonText && !param->ButtonName.empty()) m_DecideButtonText->SetText(param->ButtonName);
    SetMessageStyle(param->MessageFontSize, param->Parent);
    m_RescaleRowText = param->RescaleByRowCharaMax;
}

void MenuDialogDecide::OnClickButtonOK() {
    m_CloseParam.Result = DialogParameter::ResultType::Yes;
    CloseSelf();
}

void MenuDialogDecide::OnCloseButton() {
    m_CloseParam.Result = DialogParameter::ResultType::No;
    CloseSelf();
}

void MenuDialogDecide::ButtonResize() {
    if (!m_DefaultButtonTextRange || !m_DecideButton || !m_DecideButtonText) return;
    // A label 249.6 wide in a range of 200 widens the button by 50; a label that fits changes
    // nothing.
    const float excess = m_DecideButtonText->PreferredWidth() - m_DefaultButtonTextRange->Width();
    RectTransform& button = RectTransform::Of(m_DecideButton->GetObject());
    if (excess > 0) button.SetWidth(button.Width() + std::ceil(excess));
}
