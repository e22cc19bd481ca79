#pragma once

#include "shops/recycle/RecycleShopItemData.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;
class ShopItemNeedElemDisplay;

/// The panel of one trade: the crystal received and how many, the crystals given, and the price.
class RecyclingItemInfoDisplay : public Component {
public:
    /// Also marks the record as excess when the received crystals would not fit.
    void Setup(RecycleShopItemData& data);
    /// The crystals or the price cannot be paid.
    bool IsShortage() const { return m_IsShortage; }

    /// How many more of the item the player can hold.
    static int GetCountOfCanBuy(const RecycleShopItemData& data);

private:
    DESCRIBED;

    void NeedElementsSetting(RecycleShopItemData& data, int buyNum);
    void PriceSetting(const RecycleShopItemData& data);

    Ref<Text> m_ItemName;
    Ref<MultiImageSelector> m_ItemImageSelector;
    Ref<Text> m_ItemAmountText;
    std::vector<Ref<ShopItemNeedElemDisplay>> m_NeedElemInfoList;
    Ref<ShopItemNeedElemDisplay> m_PriceInfo;
    bool m_IsShortage = false;
};
