#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Text;
} // namespace engine
class MultiButton;
class ShopItemInfoDisplay;

/// One board item of an item shop, with what it does. A tap buys it.
class BoardShopItem : public UITableViewCell<BoardShopItemData> {
public:
    void UpdateContent(const BoardShopItemData& data) override;
    void OnItemButton();

private:
    DESCRIBED;

    Ref<Text> m_Description;
    Ref<MultiButton> m_SelectButton;
    Ref<ShopItemInfoDisplay> m_ItemInfoDisplay;
};
