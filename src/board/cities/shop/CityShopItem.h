#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/widgets/UITableViewCell.h"

class CityShopWindow;
class MultiButton;
class ShopItemInfoDisplay;

/// One item of a city's shop. A tap buys it; a long press describes it, or tells where its crystals are found.
class CityShopItem : public UITableViewCell<BoardShopItemData> {
public:
    void UpdateContent(const BoardShopItemData& data) override;

    void OnItemClick();
    void OnLongPress();
    void OnLongPressCrystalButton();

private:
    DESCRIBED;

    CityShopWindow& Shop() const;

    Ref<ShopItemInfoDisplay> m_ItemInfoDisplay;
    Ref<MultiButton> m_SelectButton;
    Ref<MultiButton> m_CrystalHintButton;
    Ref<Object> m_PurchaseLimitIcon;
    Ref<Object> m_SoldOutIcon;
    Ref<Object> m_Veil; ///< Pales the price of what cannot be bought now.
    Ref<Object> m_TutorialObject_AppleTree;
};
