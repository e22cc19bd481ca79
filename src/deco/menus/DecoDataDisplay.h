#pragma once

#include "foundation/Engine.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace MasterData {
struct MasterDecopartsData;
}

class MultiImageSelector;

/// Shows one decoration's master data at a level: the body of every list cell, of the detail window and of the
/// strengthen windows. Each text or picture is optional, and only those that the template has are filled.
class DecoDataDisplay : public Component {
public:
    static constexpr int CharacterIdConvertValue = 1000000;

    /// The harvested item's icon and the largest stock at the level.
    struct HarvestLimitDisplay {
        void Setup(const MasterData::MasterDecopartsData& data, int level) const;

        Ref<MultiImageSelector> Icon;
        Ref<Text> MaxValueText;
        FIELDS(Icon, MaxValueText)
    };

    /// The harvested item's icon, the amount of one yield and the time between yields at the level.
    struct HarvestIntervalDisplay {
        void Setup(const MasterData::MasterDecopartsData& data, int level) const;

        Ref<MultiImageSelector> Icon;
        Ref<Text> DisplayText;
        FIELDS(Icon, DisplayText)
    };

    /// `isHaving` shows the level line and counts the unplaced copies of that level, and otherwise the placed ones.
    void Setup(int id, int level, bool isHaving);
    int ID() const { return m_DecoId; }
    Ref<Image> IconImage() const { return m_IconImage; }
    void OnButtonClick();

    static std::string GetSizeText(const MasterData::MasterDecopartsData& data);
    static std::string GetAppleLimitAddText(const MasterData::MasterDecopartsData& data);

private:
    DESCRIBED;

    void ShowCount(int id, int level, bool isHaving);
    void ShowSalePrice(int id);
    void ShowCharacter(const MasterData::MasterDecopartsData& data);

    Ref<Text> m_RarityText;
    Ref<Text> m_NameText;
    Ref<Text> m_DescriptionText;
    Ref<Text> m_SellPriceText;
    Ref<Text> m_SizeText;
    Ref<Text> m_CategoryText;
    Ref<Text> m_HappyPointText;
    Ref<Text> m_AppleLimitAddText;
    HarvestLimitDisplay m_HarvestLimit;
    HarvestIntervalDisplay m_HarvestInterval;
    Ref<Image> m_IconImage;
    Ref<Text> m_LevelText;
    Ref<Text> m_NowLevelAndMaxLevelText;
    Ref<Text> m_HaveNumText;
    Ref<MultiImageSelector> m_ImageSelecter;
    Ref<Text> m_CharacterNameText;
    /// Stars, one for each step of rarity, where the template shows them so.
    std::vector<Ref<Object>> m_RarityStars;
    int m_DecoId = 0;
    Callback<void(Ref<DecoDataDisplay>)> m_ClickAction;
};
