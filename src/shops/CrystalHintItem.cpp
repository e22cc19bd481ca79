/*
 * Puts a given name and hint into the row's two labels, unchanged and independently of each other.
 */
#include "shops/CrystalHintItem.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(CrystalHintItem, Component) {
    FIELD(m_NameText);
    FIELD(m_HintText);
}

void CrystalHintItem::Name(const std::string& name) {
    m_NameText->SetText(name);
}

void CrystalHintItem::Hint(const std::string& hint) {
    m_HintText->SetText(hint);
}
