#include "outfits/lists/CordeDataDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"
#include "outfits/lists/CordeCategoryTab.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeDataDisplay, Component) {
    OPTIONAL_FIELD(m_ImageSelecter);
    OPTIONAL_FIELD(m_NameText);
    OPTIONAL_FIELD(m_NewObject);
    OPTIONAL_FIELD(m_LimitedObject);
    OPTIONAL_FIELD(m_SaleObject);
    OPTIONAL_FIELD(m_WearingIcon);
    OPTIONAL_FIELD(m_PriceIcon);
    OPTIONAL_FIELD(m_DefaultPriceText);
    OPTIONAL_FIELD(m_SellingPriceText);
}

namespace {

const Color SaleColor{1, 0, 0, 1};

std::string NameOf(const CordeItemData& row) {
    if (row.SeriseData) return Master().GetText(TextCategory::CordeName, row.SeriseData->NameId);
    return CordeUtility::PartName(row.Id);
}

} // namespace

void CordeDataDisplay::Setup(const CordeItemData& row) {
    using State = CordeCategoryTab::State;
    const auto state = static_cast<State>(row.State);
    if (m_ImageSelecter) m_ImageSelecter->Apply(MenuUtility::GetCordeImageName(row.Id));
    if (m_NameText) m_NameText->SetText(NameOf(row));
    if (m_NewObject) m_NewObject->SetActive(row.IsNew && state == State::New);
    if (m_LimitedObject) m_LimitedObject->SetActive(row.IsLimited && state == State::Limit);
    if (m_SaleObject) m_SaleObject->SetActive(row.IsSale && state == State::Sale);
    if (m_WearingIcon) m_WearingIcon->SetActive(row.IsWearingCorde(row.Id));
    if (row.ItemType == CordeItemData::Type::Single) return ShowPrice(row.PriceType, row.Price, row.IsSale);
    if (row.GetSeriseDataList) SetSerisePrice(row);
}

void CordeDataDisplay::SetSerisePrice(const CordeItemData& row) {
    std::optional<MenuDefs::PaymentType> currency;
    int sum = 0;
    for (const CordeItemData& part : row.GetSeriseDataList(row.Id)) {
        if (part.Id <= 0 || part.Price <= 0) continue;
        if (!currency) currency = part.PriceType;
        sum += part.Price;
    }
    ShowPrice(currency, sum, row.IsSale);
}

void CordeDataDisplay::ShowPrice(std::optional<MenuDefs::PaymentType> currency, int price, bool isSale) {
    if (m_PriceIcon) {
        m_PriceIcon->GetObject().SetActive(currency.has_value());
        if (currency) m_PriceIcon->Apply(MenuUtility::GetPaymentTypeIconName(*currency));
    }
    if (m_DefaultPriceText) m_DefaultPriceText->SetText(std::to_string(price));
    if (!m_SellingPriceText) return;
    if (!m_UsualPriceColor) m_UsualPriceColor = m_SellingPriceText->color;
    m_SellingPriceText->SetText(std::to_string(price));
    m_SellingPriceText->color = isSale ? SaleColor : *m_UsualPriceColor;
}
