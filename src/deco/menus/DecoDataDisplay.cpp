/*
 * Fills whichever texts and pictures a template has with the figures of one decoration at one
 * level. Setup finds the master record, writes the plain values itself and leaves the count, sale
 * price, character and harvest figures to helpers, which check their own widgets before touching
 * them. The two harvest displays share one rule for a decoration that yields nothing. The id from
 * the last Setup is kept, and a tap hands the display itself to the click action.
 */
#include "deco/menus/DecoDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/master/records/MasterDecopartsData.h"
#include "data/master/records/MasterShopItemsData.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "deco/DecoPartsUtility.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

#include <cmath>

DESCRIBE(DecoDataDisplay, Component) {
    OPTIONAL_FIELD(m_RarityText);
    OPTIONAL_FIELD(m_NameText);
    OPTIONAL_FIELD(m_DescriptionText);
    OPTIONAL_FIELD(m_SellPriceText);
    OPTIONAL_FIELD(m_SizeText);
    OPTIONAL_FIELD(m_CategoryText);
    OPTIONAL_FIELD(m_HappyPointText);
    OPTIONAL_FIELD(m_AppleLimitAddText);
    OPTIONAL_FIELD(m_HarvestLimit);
    OPTIONAL_FIELD(m_HarvestInterval);
    OPTIONAL_FIELD(m_IconImage);
    OPTIONAL_FIELD(m_LevelText);
    OPTIONAL_FIELD(m_NowLevelAndMaxLevelText);
    OPTIONAL_FIELD(m_HaveNumText);
    OPTIONAL_FIELD(m_ImageSelecter);
    OPTIONAL_FIELD(m_CharacterNameText);
    OPTIONAL_FIELD(m_RarityStars);
    HANDLER(OnButtonClick);
}

namespace {

/// What a decoration fetches when sold: half the shop's price.
constexpr float SaleShare = 0.5f;
constexpr const char* NoValue = "-";

// Spares Setup a check for each text. The value is worked out by the caller even when the template
// lacks the widget.
void ShowIf(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

/// A harvest of nothing hides the icon and shows a dash.
bool ShowHarvestItem(const Ref<MultiImageSelector>& icon, const Ref<Text>& text, int itemId) {
    // An item id of 0 or less means that the decoration yields nothing.
    const bool hasHarvest = itemId >= 1;
    if (icon) {
        icon->GetObject().SetActive(hasHarvest);
        if (hasHarvest) icon->Apply(MenuUtility::GetItemImageName(itemId));
    }
    // With a harvest the text is left alone, since the caller writes its own figure once this
    // returns true.
    if (!hasHarvest && text) text->SetText(NoValue);
    return hasHarvest;
}

} // namespace

void DecoDataDisplay::Setup(int id, int level, bool isHaving) {
    // Stored before the lookup, so ID() answers with the requested id even when there is no record
    // and the widgets keep their earlier contents.
    m_DecoId = id;
    const auto* data = Master().GetMasterDecopartsData(id);
    if (!data) return;

    if (m_ImageSelecter) m_ImageSelecter->Apply(MenuUtility::GetBuildingImageName(id));
    ShowIf(m_RarityText, std::to_string(data->Rarity));
    // Counts down across the stars: with rarity 3 and five stars the test sees 3, 2, 1, 0 and -1,
    // so the first three are lit and the others are switched off.
    int starsLeft = data->Rarity;
    for (const Ref<Object>& star : m_RarityStars)
        star->SetActive(starsLeft-- > 0);
    if (m_LevelText) {
        m_LevelText->SetText(Format(HomeText(MasterTextHomeDefine::LELEV_DISP), level));
        // Set in both directions, so a display that is filled again for a placed decoration loses
        // the level line.
        m_LevelText->GetObject().SetActive(isHaving);
    }
    ShowIf(m_NowLevelAndMaxLevelText, Format("{0}/{1}", level, data->MaxLevel));
    ShowIf(m_NameText, Master().GetText(TextCategory::DecoName, data->NameId));
    ShowIf(m_CategoryText, MenuUtility::GetDecoPartsCategoryName(data->CategoryId));
    ShowIf(m_SizeText, GetSizeText(*data));
    ShowIf(m_HappyPointText, std::to_string(DecoPartsUtility::GetHappyPointValue(data, level)));
    ShowIf(m_AppleLimitAddText, GetAppleLimitAddText(*data));
    m_HarvestLimit.Setup(*data, level);
    m_HarvestInterval.Setup(*data, level);
    ShowIf(m_DescriptionText, Master().GetText(TextCategory::DecoDescription, data->DescriptionId));
    ShowCount(id, level, isHaving);
    ShowSalePrice(id);
    ShowCharacter(*data);
}

void DecoDataDisplay::ShowCount(int id, int level, bool isHaving) {
    if (!m_HaveNumText) return;
    // Stored copies are counted at this level, while placed ones are asked for by id alone, in
    // step with the list, which groups the land's copies without regard to level.
    const int count = isHaving ? MyItems().GetUnusedDecoPartsNum(id, level, 0) : MyItems().GetUsedDecoPartsNum(id);
    m_HaveNumText->SetText(Format("({0})", count));
}

void DecoDataDisplay::ShowSalePrice(int id) {
    if (!m_SellPriceText) return;
    const auto* goods = Master().GetMasterShopItemsData(id);
    // A decoration without a shop record has no price to halve and shows the dash.
    if (!goods) {
        m_SellPriceText->SetText(NoValue);
        return;
    }
    // The sign is dropped and the cast below cuts off the fraction: a PayValue of 25 gives 12.5
    // and shows 12.
    const float price = std::fabs(static_cast<float>(goods->PayValue) * SaleShare);
    m_SellPriceText->SetText(std::to_string(static_cast<int>(price)));
}

void DecoDataDisplay::ShowCharacter(const MasterData::MasterDecopartsData& data) {
    if (!m_CharacterNameText) return;
    // A decoration without a character has no name to look up, and no text is missing for it.
    const bool hasCharacter = data.CharacterID > 0;
    // Character names lie at the character's id plus the offset, so id 12 reads text 1000012. An
    // empty result, from either branch, becomes the dash below.
    const std::string name =
        hasCharacter ? Master().GetText(TextCategory::CharacterName, data.CharacterID + CharacterIdConvertValue) : "";
    m_CharacterNameText->SetText(name.empty() ? NoValue : name);
}

void DecoDataDisplay::OnButtonClick() {
    if (m_ClickAction) m_ClickAction(this);
}

std::string DecoDataDisplay::GetSizeText(const MasterData::MasterDecopartsData& data) {
    return Format("{0}x{1}", data.SizeX, data.SizeY);
}

std::string DecoDataDisplay::GetAppleLimitAddText(const MasterData::MasterDecopartsData& data) {
    // Zero and negative additions show a bare 0, and only a real gain carries the plus sign, as in
    // +5.
    return data.AppleLimitAdd < 1 ? "0" : Format("+{0}", data.AppleLimitAdd);
}

void DecoDataDisplay::HarvestLimitDisplay::Setup(const MasterData::MasterDecopartsData& data, int level) const {
    if (!Icon && !MaxValueText) return;
    // On false the helper has already hidden the icon and written the dash.
    if (!ShowHarvestItem(Icon, MaxValueText, data.HarvestItemId())) return;
    if (MaxValueText) MaxValueText->SetText(std::to_string(DecoPartsUtility::GetHarvetMaxValue(&data, level)));
}

void DecoDataDisplay::HarvestIntervalDisplay::Setup(const MasterData::MasterDecopartsData& data, int level) const {
    if (!Icon && !DisplayText) return;
    if (!ShowHarvestItem(Icon, DisplayText, data.HarvestItemId())) return;
    if (DisplayText) {
        // Only the time depends on the level here; the amount is read from the record without one.
        DisplayText->SetText(
            Format("{0} / {1}", data.HarvestAmount(), DecoPartsUtility::GetHervetSpeedText(&data, level)));
    }
}
