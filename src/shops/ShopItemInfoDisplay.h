#pragma once

#include "shops/ShopItemNeedElemDisplay.h"

/// The panel of one shop item: what it is, how many the player has, and what a quantity of it costs. A template may
/// leave out the marks, the limit and the lock.
class ShopItemInfoDisplay : public Component {
public:
    /// Covers an item that the city does not sell yet, and says from when it does.
    struct LockDisplay {
        Ref<Object> Root;
        Ref<Text> Message;
        FIELDS(Root, Message)
    };

    void Setup(BoardShopItemData data, int buyNum);
    void UpdatePrice(int buyNum);

    const BoardShopItemData& ItemData() const { return m_ItemData; }
    std::string ItemName() const;
    /// The quantity that is shown cannot be paid.
    bool IsShortage() const { return m_IsShortage; }
    /// The player cannot hold one more.
    bool IsExcess() const { return m_ItemData.Room() <= 0; }
    /// The rows of the crystals that the item needs.
    std::vector<Ref<ShopItemNeedElemDisplay>> NeedElements() const;
    bool HaveNeedElements() const { return !m_ItemData.MasterData.NeedElemList.empty(); }

private:
    DESCRIBED;

    void ShowRarity();
    void LockSetting();
    void SetItemHaveNum(int haveNum, int maxNum);

    Ref<Text> m_ItemName;
    Ref<MultiImageSelector> m_ImageSelector;
    Ref<Text> m_HaveNumText;
    std::vector<Ref<Object>> m_RarityStars;
    Ref<Object> m_LimitedTimeIconObject;
    Ref<Text> m_PurchaseLimitText;
    LockDisplay m_LockDisp;
    std::vector<Ref<ShopItemNeedElemDisplay>> m_NeedElemInfoList;
    Ref<ShopItemNeedElemDisplay> m_PriceInfo;
    BoardShopItemData m_ItemData;
    bool m_IsShortage = false;
};
