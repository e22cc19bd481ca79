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
    const bool isDifference = m_DisplayMode == DisplayMode::Difference;
    m_DefaultPriceText->GetObject().SetActive(isDifference);
    m_ArrowObject->SetActive(isDifference && row.IsSale);
    m_SellingPriceText->GetObject().SetActive(!isDifference || row.IsSale);
    m_PriceTypeIcon->Apply(MenuUtility::GetPaymentTypeIconName(row.PriceType));
    m_DefaultPriceText->SetText(std::to_string(row.Price));
    m_SellingPriceText->SetText(std::to_string(row.Price));
    if (row.IsSale) m_SellingPriceText->color = SalePriceColor;
}
