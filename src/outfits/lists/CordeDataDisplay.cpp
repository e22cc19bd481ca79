/*
 * Shows one row of outfit data: image, name, badges, worn mark and price. The scene fields are
 * optional, so layouts with fewer elements can share this code, and each is tested before use.
 * Setup fills the elements and hands the row to CordePrice, which takes a single part's price from
 * the row and adds up a series from its parts.
 */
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
    OPTIONAL_FIELD(m_Price);
}

namespace {

const Color SaleColor{1, 0, 0, 1};

std::string NameOf(const CordeItemData& row) {
    // A series has its own record with a name id; its row id is not looked up as a part.
    if (row.SeriseData) return Master().GetText(TextCategory::CordeName, row.SeriseData->NameId);
    return CordeUtility::PartName(row.Id);
}

} // namespace

void CordeDataDisplay::Setup(const CordeItemData& row) {
    using State = CordeCategoryTab::State;
    // A row has one state, so at most one of the three badges shows, even if several of its flags
    // are set.
    const auto state = static_cast<State>(row.State);
    if (m_ImageSelecter) m_ImageSelecter->Apply(MenuUtility::GetCordeImageName(row.Id));
    if (m_NameText) m_NameText->SetText(NameOf(row));
    if (m_NewObject) m_NewObject->SetActive(row.IsNew && state == State::New);
    if (m_LimitedObject) m_LimitedObject->SetActive(row.IsLimited && state == State::Limit);
    if (m_SaleObject) m_SaleObject->SetActive(row.IsSale && state == State::Sale);
    if (m_WearingIcon) m_WearingIcon->SetActive(row.IsWearingCorde(row.Id));
    m_Price.Setup(row);
}

void CordeDataDisplay::CordePrice::Setup(const CordeItemData& row) {
    if (row.ItemType == CordeItemData::Type::Single) return SetSinglePrice(row);
    SetSerisePrice(row);
}

void CordeDataDisplay::CordePrice::SetSinglePrice(const CordeItemData& row) {
    ShowIcon(row.PriceType);
    if (DefaultPriceText) DefaultPriceText->SetText(std::to_string(row.Price));
    SetSellingPrice(row.Price, row.IsSale);
}

void CordeDataDisplay::CordePrice::SetSerisePrice(const CordeItemData& row) {
    // Without a source for the parts there is nothing to add up, and the price elements stay
    // untouched.
    if (!row.GetSeriseDataList) return;
    std::optional<MenuDefs::PaymentType> currency;
    int sum = 0;
    for (const CordeItemData& part : row.GetSeriseDataList(row.Id)) {
        // Leaves out parts without a valid id or a price. Gold prices of 300, 0 and 200 give 500
        // with the Gold icon, which comes from the first part that counts. If none counts, the
        // icon is hidden and the sum reads 0.
        if (part.Id <= 0 || part.Price <= 0) continue;
        if (!currency) currency = part.PriceType;
        sum += part.Price;
    }
    ShowIcon(currency);
    if (DefaultPriceText) DefaultPriceText->SetText(std::to_string(sum));
    SetSellingPrice(sum, row.IsSale);
}

void CordeDataDisplay::CordePrice::SetSellingPrice(int price, bool isSale) {
    if (!SellingPriceText) return;
    // Remembers the text's colour before the first change to it. Reading it later could pick up
    // the sale red, and a row shown after a sale item would then stay red.
    if (!m_UsualPriceColor) m_UsualPriceColor = SellingPriceText->color;
    SellingPriceText->SetText(std::to_string(price));
    SellingPriceText->color = isSale ? SaleColor : *m_UsualPriceColor;
}

void CordeDataDisplay::CordePrice::ShowIcon(std::optional<MenuDefs::PaymentType> currency) const {
    if (!Icon) return;
    // An empty currency hides the icon, so no sprite of an earlier row stays visible.
    Icon->GetObject().SetActive(currency.has_value());
    if (currency) Icon->Apply(MenuUtility::GetPaymentTypeIconName(*currency));
}
