#include "ui/widgets/UIKeyboard.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Utf.h"

DESCRIBE(UIKeyboard, Component) {
    FIELD(StringLength);
}

void UIKeyboard::Open(KeyboardType type, bool hideInputFlg) {
    m_Type = type;
    mKeyboard = GetObject().Get<TextField>();
    mKeyboard->label->SetEnabled(!hideInputFlg);
    mKeyboard->SetText(mStringBuffer);
    mKeyboard->Focus();
}

void UIKeyboard::Close() {
    if (mKeyboard) mKeyboard->EndEdit();
}

void UIKeyboard::SetText(const std::string& text) {
    if (mKeyboard) mKeyboard->SetText(mStringBuffer = text);
}

void UIKeyboard::Update() {
    if (!IsActive() || mKeyboard->GetText() == mStringBuffer) return;
    SetText(Accepts(mKeyboard->GetText()) ? mKeyboard->GetText() : mStringBuffer);
}

// A desktop has one keyboard, so the type limits what is taken from it.
bool UIKeyboard::Accepts(const std::string& text) const {
    const auto isOnKeyboard = [this](unsigned char byte) {
        if (m_Type == KeyboardType::NumberPad) return std::isdigit(byte) != 0;
        return m_Type != KeyboardType::ASCIICapable || byte < 0x80;
    };
    return static_cast<int>(Utf16Length(text)) <= StringLength && std::ranges::all_of(text, isOnKeyboard);
}
