#include "outfits/wardrobe/WearPartsListDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"

DESCRIBE(WearPartsListDisplay, Component) {
    FIELD(m_Slots);
    FIELD(m_WearPartsList);
}

void WearPartsListDisplay::UpdatePartsName(const OutfitParts& worn) {
    for (size_t line = 0; line < m_WearPartsList.size(); ++line) {
        const int partId = worn.at(static_cast<size_t>(m_Slots.at(line)));
        m_WearPartsList[line]->SetText(CordeUtility::OrNone(CordeUtility::PartName(partId)));
    }
}
