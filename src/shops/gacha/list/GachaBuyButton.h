#pragma once

#include "shops/gacha/list/GachaItemData.h"

namespace engine {
class Text;
} // namespace engine
class MultiButton;
class MultiImageSelector;

/// One buy button of a gacha. A diamond button becomes the gacha's ticket button while the player has tickets enough.
class GachaBuyButton : public Component {
public:
    /// Without a gacha or a button it stays hidden.
    void Setup(const GachaItemData* item, const GachaItemData::ButtonData* button);
    void OnButtonClick();

    int PlayNum() const { return m_PlayNum; }
    /// 1 for a play of eleven, whose last draw is a bonus.
    int PlayBonusNum() const { return m_PlayBonusNum; }

    static constexpr auto TutorialMarkName = "TutorialObject_GachaSingleTicket";

private:
    DESCRIBED;

    void SwapForTicket(const GachaItemData& item);
    void Display();
    bool IsShortage() const;
    void MarkForTutorial(const GachaItemData& item, int buttonId);

    Ref<MultiImageSelector> m_ImageSelector;
    Ref<Text> m_PriceText;
    Ref<Object> m_MessageText;
    Ref<Text> m_FreeText;
    Ref<Text> m_PlayNumText;
    Ref<Object> m_PriceRoot;
    Ref<MultiButton> m_Button;
    int m_PlayNum = 1;
    int m_PlayBonusNum = 0;
    std::optional<GachaItemData::ButtonData> m_ButtonData;
    GachaItemData::BuyCallback m_ButtonCallback;
};
