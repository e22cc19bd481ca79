/*
 * Declares the table cell that presents a GameMoneyShopItemData row and reports clicks on it. The
 * table hands a row to UpdateContent, which spreads it over the optional parts and keeps a copy
 * for the buttons. The actions themselves come with the row, so the cell needs to know nothing of
 * the window that handles them.
 */
#pragma once

#include "shops/money/GameMoneyShopItemData.h"
#include "ui/widgets/UITableViewCell.h"

namespace engine {
class Image;
class Text;
} // namespace engine
namespace QMLib {
class ImageSelector;
}
class MultiImageSelector;

/// The cell of a currency shop row: picture, name, description, price and marks. A template may leave out any part.
class GameMoneyShopItem : public UITableViewCell<GameMoneyShopItemData> {
public:
    void UpdateContent(const GameMoneyShopItemData& row) override;
    void OnClickButton();
    void OnDetailButton();

private:
    DESCRIBED;

    void ShowName(const GameMoneyShopItemData& row);
    void ShowPrice(const GameMoneyShopItemData& row);
    void ShowIcon(const GameMoneyShopItemData& row);
    void ShowDescription(const GameMoneyShopItemData& row);
    void ShowSaleMarks(const GameMoneyShopItemData& row);
    // Needs m_DescriptionNoBGText, whose size it scales; ShowDescription calls it after checking
    // that part.
    std::string AmountText(const GameMoneyShopItemData& row) const;

    Ref<Text> m_NameText;
    Ref<MultiImageSelector> m_IconSelector;
    Ref<Text> m_PriceText;
    Ref<Image> m_PriceTypeIcon;
    Ref<QMLib::ImageSelector> m_PriceTypeIconSelector;
    Ref<Text> m_DescriptionText;
    Ref<Text> m_DescriptionNoBGText;
    Ref<Object> m_DescriptionObject;
    Ref<Object> m_DescriptionNoBGObject;
    Ref<Object> m_PriceObject;
    Ref<Object> m_CashPriceObject;
    Ref<Text> m_CashPriceText;
    Ref<Object> m_SaleObject;
    Ref<Object> m_SaleOffObject;
    Ref<Text> m_SaleOffText;
    Ref<Object> m_SaleObjectOfGemCoin;
    Ref<Object> m_SaleOffObjectOfGemCoin;
    Ref<Text> m_SaleOffTextOfGemCoin;
    Ref<Object> m_LimitObject;
    Ref<Object> m_LimitSpanObject;
    Ref<Object> m_OtokuBonusDetailObject;
    // The row shown at present. The buttons call the actions stored in it, so they must not fire
    // before the first UpdateContent.
    GameMoneyShopItemData m_ItemData;
};
