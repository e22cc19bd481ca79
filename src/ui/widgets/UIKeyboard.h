#pragma once

#include "engine/ui/controls/TextField.h"
#include "foundation/Engine.h"

/// Takes a text of limited length from the keyboard, through the text field on its object.
class UIKeyboard : public Component {
public:
    enum class KeyboardType { Default = 0, ASCIICapable = 1, NumberPad = 4, NamePhonePad = 6 };

    /// With `hideInputFlg` what is typed does not show.
    void Open(KeyboardType type, bool hideInputFlg);
    void Close();
    bool IsActive() const { return mKeyboard && mKeyboard->IsFocused(); }
    bool IsDone() const { return !IsActive(); }
    const std::string& GetText() const { return mStringBuffer; }
    /// Does nothing before the first Open.
    void SetText(const std::string& text);

    void Update() override;

    /// In UTF-16 units.
    int StringLength = 0;

private:
    bool Accepts(const std::string& text) const;

    Ref<TextField> mKeyboard;
    KeyboardType m_Type = KeyboardType::Default;
    std::string mStringBuffer;
};
