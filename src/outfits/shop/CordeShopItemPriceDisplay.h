#pragma once

#include "outfits/lists/CordeItemData.h"

namespace engine {
class Text;
} // namespace engine
namespace QMLib {
class ImageSelector;
}

/// The price of one part in the shop's detail window: the list price, and a sale price in red beside it.
class CordeShopItemPriceDisplay : public Component {
public:
    enum class DisplayMode { Difference, SellingPriceOnly };

    void UpdateDisplay(const CordeItemData& row);

private:
    DESCRIBED;

    void SetDifferenceMode(bool isSale);
    void SetSellingPriceOnlyMode();
    void SetSinglePrice(const CordeItemData& row);
    void SetSellingPrice(const CordeItemData& row);

    DisplayMode m_DisplayMode = DisplayMode::Difference;
    Ref<QMLib::ImageSelector> m_PriceTypeIcon;
    Ref<Text> m_DefaultPriceText;
    Ref<Text> m_SellingPriceText;
    Ref<Object> m_ArrowObject;
};
