/*
 * Shows a row's price with its currency icon. UpdateDisplay first decides which of the two labels
 * and the arrow are active, from m_DisplayMode and the sale flag, and then writes the texts. Both
 * labels are written in either mode, so the mode affects only what is visible.
 */
#include "outfits/shop/CordeShopItemPriceDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeShopItemPriceDisplay, Component) {
    FIELD(m_DisplayMode);
    FIELD(m_PriceTypeIcon);
    FIELD(m_DefaultPriceText);
    FIELD(m_SellingPriceText);
    FIELD(m_ArrowObject);
}

namespace {

const Color SalePriceColor{1, 0, 0, 1};

} // namespace

void CordeShopItemPriceDisplay::UpdateDisplay(const CordeItemData& row) {
    if (m_DisplayMode == DisplayMode::Difference) {
        SetDifferenceMode(row.IsSale);
    } else {
        SetSellingPriceOnlyMode();
    }
    SetSinglePrice(row);
}

/// The list price, and during a sale an arrow to the sale price.
void CordeShopItemPriceDisplay::SetDifferenceMode(bool isSale) {
    // Outside a sale only this label is left, since the arrow and the second label follow isSale.
    m_DefaultPriceText->GetObject().SetActive(true);
    m_ArrowObject->SetActive(isSale);
    m_SellingPriceText->GetObject().SetActive(isSale);
}

// Hides the default price and the arrow whether or not the row is on sale, so one number is shown.
void CordeShopItemPriceDisplay::SetSellingPriceOnlyMode() {
    m_DefaultPriceText->GetObject().SetActive(false);
    m_ArrowObject->SetActive(false);
    m_SellingPriceText->GetObject().SetActive(true);
}

void CordeShopItemPriceDisplay::SetSinglePrice(const CordeItemData& row) {
    m_PriceTypeIcon->Apply(MenuUtility::GetPaymentTypeIconName(row.PriceType));
    m_DefaultPriceText->SetText(std::to_string(row.Price));
    SetSellingPrice(row);
}

void CordeShopItemPriceDisplay::SetSellingPrice(const CordeItemData& row) {
    m_SellingPriceText->SetText(std::to_string(row.Price));
    if (row.IsSale) m_SellingPriceText->color = SalePriceColor;
}
