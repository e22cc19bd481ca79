/*
 * Shows the price from its opening parameter as plain digits, leaves the text untouched when the
 * argument has another type, and closes with an Ok result.
 */
#include "deco/DecoPartsSellResultWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(DecoPartsSellResultWindow, MenuDialogBase) {
    FIELD(m_PriceText);
    HANDLER(OnCloseButton);
}

void DecoPartsSellResultWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* receipt = arg.As<OpenParameter>()) m_PriceText->SetText(std::to_string(receipt->Price));
}

void DecoPartsSellResultWindow::OnCloseButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Ok});
}
