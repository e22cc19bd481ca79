#pragma once

#include "shops/recycle/RecycleShopItemData.h"
#include "ui/widgets/UITableViewCell.h"
#include "ui/widgets/UITableViewHorizontalController.h"

class MultiButton;
class RecyclingItemInfoDisplay;

/// One trade of the recycling shop. A tap trades; a long press tells about the crystal received.
class RecyclingShopItem : public UITableViewCell<RecycleShopItemData> {
public:
    void UpdateContent(const RecycleShopItemData& data) override;
    void OnItemClick();
    void OnLongPress();

private:
    DESCRIBED;

    Ref<RecyclingItemInfoDisplay> m_ItemInfoDisplay;
    Ref<MultiButton> m_SelectButton;
    Ref<Object> m_PurchaseLimitIcon;
    Ref<Object> m_SoldOutDisplay;
    RecycleShopItemData m_ItemData;
};

/// The trades side by side, in the order of their places.
class RecyclingShopScroll : public UITableViewHorizontalController<RecycleShopItemData> {
public:
    void LoadData(std::vector<RecycleShopItemData> items, const RecycleShopItemData::Action& clickAction,
                  const RecycleShopItemData::Action& longPressAction);
};
