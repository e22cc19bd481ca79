#pragma once

#include "foundation/SingletonComponent.h"

#include <map>

class UIBaseColorDefine;

/// The table of symbolic colours, which it builds from the UIBaseColorDefine objects below it.
class UIBaseColorManager : public App::SingletonComponent<UIBaseColorManager> {
public:
    enum class ColorType {
        None,
        Frame,
        NormalA,
        NormalB,
        NormalC,
        Rare,
        Level,
        Plus,
        Up,
        Down,
        Get,
        Warning,
        Attribute_A,
        Attribute_B,
        Attribute_C,
        Disable,
        Rainbow
    };
    enum class ColorAnimationType { None, Rainbow };

    /// Without `force` the table is built only once. Of two defines with one name, the first counts.
    void ColorDefineLoad(bool force);
    void ColorDefineObjectHide();
    Ref<UIBaseColorDefine> GetBaseColorDefine(ColorType type) const;
    /// White for a type without a define.
    Color GetBaseColor(ColorType type) const;
    /// Such as "#ff7f00".
    std::string GetBaseColorTag(ColorType type) const;
    std::string AddColorTag(const std::string& src, ColorType type) const;

protected:
    void OnAwake() override { ColorDefineLoad(false); }

private:
    bool m_IsLoad = false;
    std::map<ColorType, Ref<UIBaseColorDefine>> m_BaseColorDefineDict;
};

/// One row of the colour table.
class UIBaseColorDefine : public Component {
public:
    /// The name of the ColorType that it defines.
    std::string m_ColorTypeName;
    Color m_Color;
    UIBaseColorManager::ColorAnimationType m_ColorAnimationType = UIBaseColorManager::ColorAnimationType::None;
};
