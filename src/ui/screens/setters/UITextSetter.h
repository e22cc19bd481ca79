#pragma once

#include "foundation/Engine.h"

/// Fills the text on its object from a master text.
class UITextSetter : public Component {
public:
    enum class UseTextType { Global, Home };

    void SetText();
    void OnCreated() override;

    UseTextType m_UseTextType = UseTextType::Global;
    int m_GlobalEnum = 104;
    int m_HomeEnum = 201002;
    bool m_TextSettingOnAwake = true;
};

/// Carries the name of a text id for its callers, and shows the text that they give it.
class UITextSetterFromMasterTextData : public Component {
public:
    const std::string& TypeName() const { return m_DefineTypeName; }
    const std::string& IdName() const { return m_DefineIdName; }
    void TextUpdateDirect(const std::string& str);

private:
    DESCRIBED;

    std::string m_DefineTypeName;
    std::string m_DefineIdName;
};
