#pragma once

#include "shops/BoardShopItemData.h"

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine
class MultiImageSelector;

/// One part of a shop item's cost: a crystal that it needs, or its price.
class ShopItemNeedElemDisplay : public Component {
public:
    void Setup(int cityId, int itemId, int needNum, int buyNum);
    void SetPaymentData(BoardShopItemData::Price price, int buyNum);

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    bool IsActive() const { return GetObject().IsActiveSelf(); }
    bool IsShortage() const { return m_IsShortage; }

    std::string GetElemName() const;
    /// Where the crystal is found, near the shop's city if it can be.
    std::string GetElemHintText() const;

private:
    DESCRIBED;

    std::string Judged(int amount) const;

    Ref<MultiImageSelector> IconSelector;
    Ref<Text> Name;
    Ref<Text> NeedNumText;
    Ref<Text> HaveNumText;
    int m_CityId = 0;
    int m_ItemId = 0;
    bool m_IsShortage = false;
};
