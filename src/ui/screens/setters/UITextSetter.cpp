#include "ui/screens/setters/UITextSetter.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(UITextSetter, Component) {
    FIELD(m_UseTextType);
    FIELD(m_GlobalEnum);
    FIELD(m_HomeEnum);
    FIELD(m_TextSettingOnAwake);
}

DESCRIBE(UITextSetterFromMasterTextData, Component) {
    FIELD(m_DefineTypeName);
    FIELD(m_DefineIdName);
}

void UITextSetter::OnCreated() {
    if (m_TextSettingOnAwake) SetText();
}

void UITextSetter::SetText() {
    const auto text = GetObject().Get<Text>();
    if (!text) return;
    // A label that is given an id fetches its text as soon as the table is there.
    const int id = m_UseTextType == UseTextType::Global ? m_GlobalEnum : m_HomeEnum;
    text->SetTextId(EnumName(m_UseTextType) + "/" + std::to_string(id));
}

void UITextSetterFromMasterTextData::TextUpdateDirect(const std::string& str) {
    if (const auto text = GetObject().Get<Text>()) text->SetText(str);
}
