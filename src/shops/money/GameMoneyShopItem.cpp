/*
 * Fills one shop cell from a row and forwards its two buttons to the actions that the row carries.
 * UpdateContent runs the separate Show steps, which choose texts, icons and marks by shop type,
 * and stores the row last. Packs and offers differ throughout: packs describe themselves by their
 * amount and use their own sale marks, while sets and handy items have names and descriptions from
 * the master texts. The steps check the parts they use and skip their work when a required one is
 * absent.
 */
#include "shops/money/GameMoneyShopItem.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(GameMoneyShopItem, TableViewCellBase) {
    OPTIONAL_FIELD(m_NameText);
    OPTIONAL_FIELD(m_IconSelector);
    OPTIONAL_FIELD(m_PriceText);
    OPTIONAL_FIELD(m_PriceTypeIcon);
    OPTIONAL_FIELD(m_PriceTypeIconSelector);
    OPTIONAL_FIELD(m_DescriptionText);
    OPTIONAL_FIELD(m_DescriptionNoBGText);
    OPTIONAL_FIELD(m_DescriptionObject);
    OPTIONAL_FIELD(m_DescriptionNoBGObject);
    OPTIONAL_FIELD(m_PriceObject);
    OPTIONAL_FIELD(m_CashPriceObject);
    OPTIONAL_FIELD(m_CashPriceText);
    OPTIONAL_FIELD(m_SaleObject);
    OPTIONAL_FIELD(m_SaleOffObject);
    OPTIONAL_FIELD(m_SaleOffText);
    OPTIONAL_FIELD(m_SaleObjectOfGemCoin);
    OPTIONAL_FIELD(m_SaleOffObjectOfGemCoin);
    OPTIONAL_FIELD(m_SaleOffTextOfGemCoin);
    OPTIONAL_FIELD(m_LimitObject);
    OPTIONAL_FIELD(m_LimitSpanObject);
    OPTIONAL_FIELD(m_OtokuBonusDetailObject);
    HANDLER(OnClickButton);
    HANDLER(OnDetailButton);
}

using MenuDefs::ShopType;
using TextCategory = MasterData::TextCategory;

namespace {

/// Icon ids up to this one are the shop's own pictures; those above are items.
constexpr int LastShopIconId = 100000;
// Lines of this engine's texts overlap below 1.
constexpr float OfferLineSpacing = 1;
constexpr float AmountLineSpacing = 0.8f;
constexpr float PackTextLineSpacing = 0.67f;

bool IsPack(ShopType type) {
    return type == ShopType::Gem || type == ShopType::Coin;
}

bool IsOffer(ShopType type) {
    return type == ShopType::Recommend || type == ShopType::Benriitem;
}

// Lets callers switch a part that the template may have left out.
void SetActive(const Ref<Object>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

} // namespace

void GameMoneyShopItem::UpdateContent(const GameMoneyShopItemData& row) {
    UITableViewCell::UpdateContent(row);
    ShowName(row);
    ShowPrice(row);
    ShowIcon(row);
    ShowDescription(row);
    ShowSaleMarks(row);
    const bool isKnownType = IsPack(row.ShopType) || IsOffer(row.ShopType);
    // A Limit_num of 0 means that there is no limit to mark. Rows of a type that is neither pack
    // nor offer never show the mark.
    SetActive(m_LimitObject, isKnownType && row.Limit_num != 0);
    // The period mark needs both ends; a row with only a start or only an end date goes without
    // it.
    SetActive(m_LimitSpanObject, !row.Exist_start_date.empty() && !row.Exist_end_date.empty());
    // The same test as IsBargainBonusPack in the purchase flows: a master entry with a detail
    // page. Change both together, or the button and the purchase will disagree about which packs
    // have one.
    const auto* master = Master().GetMasterMoneyShopItemsData(row.MasterId);
    SetActive(m_OtokuBonusDetailObject, master && !master->DetailUrl.empty());
    m_ItemData = row;
}

void GameMoneyShopItem::OnClickButton() {
    // The click may lead to UpdateContent, which overwrites m_ItemData. Calling through a local
    // copy keeps both the action and its argument alive until the call returns.
    const GameMoneyShopItemData row = m_ItemData;
    row.ClickAction(row);
}

void GameMoneyShopItem::OnDetailButton() {
    m_ItemData.DetailAction(m_ItemData.MasterId);
}

// Packs get an empty name, which also clears a name left from an earlier row; their amount or text
// appears in the description instead.
void GameMoneyShopItem::ShowName(const GameMoneyShopItemData& row) {
    if (!m_NameText) return;
    switch (row.ShopType) {
    case ShopType::Benriitem:
        m_NameText->SetText(Master().GetText(TextCategory::GameMoneyShopBenriitemName, row.Shop_contents_id));
        break;
    case ShopType::Recommend:
        m_NameText->SetText(Master().GetText(TextCategory::GameMoneyShopRecommendName, row.Shop_contents_id));
        break;
    default: m_NameText->SetText("");
    }
}

void GameMoneyShopItem::ShowPrice(const GameMoneyShopItemData& row) {
    // The two price boxes are swapped as a pair, so all four parts must be there or the price is
    // left untouched.
    if (!m_PriceText || !m_PriceObject || !m_CashPriceObject || !m_CashPriceText) return;
    const bool isCash = row.ShopType == ShopType::Gem;
    m_PriceObject->SetActive(!isCash);
    m_CashPriceObject->SetActive(isCash);
    // The icon and its selector are optional independently of each other, so each is checked on
    // its own.
    const auto showIcon = [this](const char* sprite) {
        if (m_PriceTypeIcon) m_PriceTypeIcon->GetObject().SetActive(true);
        if (m_PriceTypeIconSelector) m_PriceTypeIconSelector->Apply(sprite);
    };
    // Coin packs always cost diamonds, so Price_type is not consulted. Diamond packs show yen
    // without a currency icon, and offers choose between coins for 0 and diamonds for 1.
    if (row.ShopType == ShopType::Coin) {
        showIcon(MenuDefs::NameGem);
        m_PriceText->SetText(std::to_string(row.Price));
    } else if (isCash && row.Category == GameMoneyDefs::Category::Gem) {
        if (m_PriceTypeIcon) m_PriceTypeIcon->GetObject().SetActive(false);
        m_CashPriceText->SetText("￥" + std::to_string(row.Price));
    } else if (IsOffer(row.ShopType) && (row.Price_type == 0 || row.Price_type == 1)) {
        showIcon(row.Price_type == 0 ? MenuDefs::NameCoin : MenuDefs::NameGem);
        m_PriceText->SetText(std::to_string(row.Price));
    }
}

void GameMoneyShopItem::ShowIcon(const GameMoneyShopItemData& row) {
    if (!m_IconSelector) return;
    // The bound itself belongs to the shop: id 100000 loads "Item_100000" from the shop's
    // pictures, while 100001 is looked up among decorations and items.
    const auto type = row.IconId <= LastShopIconId ? MultiImageSelector::DataType::GlobalShop
                                                   : MultiImageSelector::DataType::DecoAndItem;
    m_IconSelector->Apply(type, "Item_" + std::to_string(row.IconId));
}

// Offers and packs use different boxes, and showing one hides the other, so a cell that changes
// type does not display both.
void GameMoneyShopItem::ShowDescription(const GameMoneyShopItemData& row) {
    if (!m_DescriptionText || !m_DescriptionNoBGText || !m_DescriptionObject || !m_DescriptionNoBGObject) return;
    if (IsOffer(row.ShopType)) {
        m_DescriptionObject->SetActive(true);
        m_DescriptionNoBGObject->SetActive(false);
        m_DescriptionText->align = Alignment::UpperLeft;
        m_DescriptionText->lineSpacing = OfferLineSpacing;
        const auto category = row.ShopType == ShopType::Benriitem ? TextCategory::GameMoneyShopBenriitemDescription
                                                                  : TextCategory::GameMoneyShopRecommendDescription;
        m_DescriptionText->SetText(Master().GetText(category, row.Shop_contents_id));
        return;
    }
    if (!IsPack(row.ShopType)) return;
    m_DescriptionObject->SetActive(false);
    m_DescriptionNoBGObject->SetActive(true);
    // A pack without a description text must end up with an empty string here, because that is
    // what makes the lines below fall back to the amount.
    const std::string text = Master().GetTextExist(TextCategory::GameMoneyShopItemDescription, row.NameId)
                                 ? Master().GetText(TextCategory::GameMoneyShopItemDescription, row.NameId)
                                 : "";
    m_DescriptionNoBGText->align = Alignment::MiddleCenter;
    m_DescriptionNoBGText->lineSpacing = text.empty() ? AmountLineSpacing : PackTextLineSpacing;
    m_DescriptionNoBGText->SetText(text.empty() ? AmountText(row) : text);
}

// The sizes derive from the text's own size: 20 gives 24 for the small part and 38 for the number,
// both cut to whole numbers. ShowDescription has already checked the text that is dereferenced
// here.
std::string GameMoneyShopItem::AmountText(const GameMoneyShopItemData& row) const {
    const int small = static_cast<int>(m_DescriptionNoBGText->size * 1.2f);
    const int big = static_cast<int>(small * 1.6f);
    // The second size tag is left open on purpose, so that the bonus line can share it; both
    // returns below close it.
    const std::string amount = "<size=" + std::to_string(big) + ">{0}</size><size=" + std::to_string(small) + ">コ\n";
    if (row.BonusValue < 1) return Format(amount + "</size>", row.BaseValue);
    // A base of 100 with a bonus of 20 shows 120 as the big number and 20 in the coloured line.
    return Format(amount + "<color=#FF3670>{1}コ増量中！</color></size>", row.BaseValue + row.BonusValue,
                  row.BonusValue);
}

void GameMoneyShopItem::ShowSaleMarks(const GameMoneyShopItemData& row) {
    if (!m_SaleObject || !m_SaleOffObject || !m_SaleObjectOfGemCoin || !m_SaleOffObjectOfGemCoin) return;
    // All marks are cleared first, so nothing remains from an earlier row and at most one mark is
    // lit afterwards.
    for (const auto& mark : {m_SaleObject, m_SaleOffObject, m_SaleObjectOfGemCoin, m_SaleOffObjectOfGemCoin}) {
        mark->SetActive(false);
    }
    if (row.Sale_type == 0) return;
    const bool isPack = IsPack(row.ShopType);
    const auto& sale = isPack ? m_SaleObjectOfGemCoin : m_SaleObject;
    const auto& off = isPack ? m_SaleOffObjectOfGemCoin : m_SaleOffObject;
    const auto& offText = isPack ? m_SaleOffTextOfGemCoin : m_SaleOffText;
    // A sale without a value shows the plain sale mark; a value of 30 shows the other mark with
    // "30" instead.
    if (row.Sale_value == 0) {
        sale->SetActive(true);
        return;
    }
    off->SetActive(true);
    // The text is not part of the check at the top, so the mark can appear without its number.
    if (offText) offText->SetText(std::to_string(row.Sale_value));
}
