/*
 * Writes the name of the worn part into each line's label and can read it back by slot.
 */
#include "outfits/wardrobe/WearPartsListDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"

DESCRIBE(WearPartsListDisplay, Component) {
    FIELD(m_WearPartsList);
}

void WearPartsListDisplay::UpdatePartsName(const OutfitParts& worn) {
    // The slot's enum value is the index into worn, so the two must keep the same order.
    for (const WearParts& line : m_WearPartsList)
        SetPartsName(line, worn.at(static_cast<size_t>(line.Type)));
}

std::string WearPartsListDisplay::GetPartsName(AvatarDefs::Parts slot) const {
    const auto line = std::ranges::find(m_WearPartsList, slot, &WearParts::Type);
    // Returns the label's current text, which is as recent as the last UpdatePartsName.
    return line == m_WearPartsList.end() ? "Unkown" : line->PartsNameText->GetText();
}

void WearPartsListDisplay::SetPartsName(const WearParts& line, int partId) {
    line.PartsNameText->SetText(CordeUtility::OrNone(CordeUtility::PartName(partId)));
}
