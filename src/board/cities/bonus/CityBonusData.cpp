/*
 * Spreads a list of rewards over a row's fixed slots, hiding spare slots and the whole row when
 * the list is empty.
 */
#include "board/cities/bonus/CityBonusData.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(CityBonusData, Component) {
    FIELD(Name);
    FIELD(BonusElements);
}

void CityBonusData::Setup(const std::string& title, std::vector<PayOffData> items, int multipleBonus) {
    m_Items = std::move(items);
    // The list is cut to the slots before it is kept, so Items returns just what is shown.
    m_Items.resize(std::min(m_Items.size(), BonusElements.size()));
    GetObject().SetActive(!m_Items.empty());
    Name->SetText(title);
    for (size_t slot = 0; slot < BonusElements.size(); ++slot) {
        BonusElements[slot]->GetObject().SetActive(slot < m_Items.size());
        if (slot < m_Items.size()) BonusElements[slot]->Setup(m_Items[slot], multipleBonus);
    }
}
