/*
 * Shows one prize by its id: the item type decides whether the decoration table or the crystal
 * table is asked, and a found record leads to the name and picture. Optional parts are tested
 * before use, as a template may lack them.
 */
#include "shops/gacha/result/GachaItemDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(GachaItemDataDisplay, Component) {
    OPTIONAL_FIELD(m_NewObject);
    FIELD(m_NameText);
    OPTIONAL_FIELD(m_RarityPartsRoot);
    OPTIONAL_FIELD(m_RarityStars);
    FIELD(m_IconSelecter);
}

void GachaItemDataDisplay::Setup(int id, bool isNew) {
    if (m_NewObject) m_NewObject->SetActive(isNew);
    if (MenuUtility::GetItemType(id) == MenuDefs::ItemType::Building) {
        SetDecorationData(id);
    } else {
        SetCrystalData(id);
    }
}

void GachaItemDataDisplay::SetDecorationData(int id) {
    const auto* decoration = Master().GetMasterDecopartsData(id);
    if (!decoration) return;
    if (m_RarityPartsRoot) m_RarityPartsRoot->SetActive(true);
    int starsLeft = decoration->Rarity;
    for (const Ref<Object>& star : m_RarityStars) {
        // Counts down once per star: rarity 3 with five stars gives 3, 2, 1, 0, -1, so the first
        // three light up.
        star->SetActive(starsLeft-- > 0);
    }
    m_NameText->SetText(MenuUtility::GetBuildingName(id));
    m_IconSelecter->Apply(MenuUtility::GetBuildingImageName(id));
}

void GachaItemDataDisplay::SetCrystalData(int id) {
    if (!Master().GetMasterCrystalData(id)) return;
    // A crystal shows no stars, so hiding the root is enough and the single stars keep their
    // state.
    if (m_RarityPartsRoot) m_RarityPartsRoot->SetActive(false);
    m_NameText->SetText(MenuUtility::GetCrystalName(id));
    m_IconSelecter->Apply(MenuUtility::GetCrystalImageName(id));
}
