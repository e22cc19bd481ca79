#include "outfits/wardrobe/WearPartsListDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"

DESCRIBE(WearPartsListDisplay, Component) {
    FIELD(m_WearPartsList);
}

void WearPartsListDisplay::UpdatePartsName(const OutfitParts& worn) {
    for (const WearParts& line : m_WearPartsList)
        SetPartsName(line, worn.at(static_cast<size_t>(line.Type)));
}

void WearPartsListDisplay::SetPartsName(const WearParts& line, int partId) {
    line.PartsNameText->SetText(CordeUtility::OrNone(CordeUtility::PartName(partId)));
}
