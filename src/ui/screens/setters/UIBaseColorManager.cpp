/*
 * Collects the colour defines below its object into a map by type, hides their objects, and
 * answers lookups from the map. Until ColorDefineLoad has run the map is empty, so GetBaseColor
 * gives white and GetBaseColorDefine gives null.
 */
#include "ui/screens/setters/UIBaseColorManager.h"

#include "engine/scene/Describe.h"

#include <fmt/format.h>

DESCRIBE(UIBaseColorManager, Component) {}

DESCRIBE(UIBaseColorDefine, Component) {
    FIELD_AS("m_TypeName", m_ColorTypeName);
    FIELD(m_Color);
    FIELD_AS("m_Animation", m_ColorAnimationType);
}

void UIBaseColorManager::ColorDefineLoad(bool force) {
    // The flag is set even by a forced load, so a later call without force keeps that table.
    if (std::exchange(m_IsLoad, true) && !force) return;
    m_BaseColorDefineDict.clear();
    // The search must include inactive objects, since the first load has hidden the defines and a
    // forced one would otherwise find none of them.
    for (const auto& define : GetObject().GetAllInChildren<UIBaseColorDefine>(Search::IncludeInactive)) {
        // A define whose name is no ColorType is left out.
        if (const auto type = ParseEnum<ColorType>(define->m_ColorTypeName))
            m_BaseColorDefineDict.emplace(*type, define);
    }
    ColorDefineObjectHide();
}

// The defines are a table, not something to see.
void UIBaseColorManager::ColorDefineObjectHide() {
    for (const auto& define : GetObject().GetAllInChildren<UIBaseColorDefine>(Search::IncludeInactive)) {
        define->GetObject().SetActive(false);
    }
}

Ref<UIBaseColorDefine> UIBaseColorManager::GetBaseColorDefine(ColorType type) const {
    const auto found = m_BaseColorDefineDict.find(type);
    return found == m_BaseColorDefineDict.end() ? nullptr : found->second;
}

Color UIBaseColorManager::GetBaseColor(ColorType type) const {
    const auto define = GetBaseColorDefine(type);
    return define ? define->m_Color : Color::White();
}

std::string UIBaseColorManager::GetBaseColorTag(ColorType type) const {
    const Color color = GetBaseColor(type);
    // The fraction is cut off, not rounded: 0.5 gives 127.5, then 127, written as 7f. A channel
    // must lie from 0 to 1, since 1.5 would give 382 and three digits.
    const auto byte = [](float channel) { return static_cast<int>(channel * UINT8_MAX); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string UIBaseColorManager::AddColorTag(const std::string& src, ColorType type) const {
    return "<Color=" + GetBaseColorTag(type) + ">" + src + "</Color>";
}
