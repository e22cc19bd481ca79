/*
 * Fills one row of a cost, either as a crystal measured against the player's stock or as a price
 * measured against the balance of its currency. Both ways work out the cost of the whole quantity
 * and set the shortage flag before they write a coloured number, because Judged takes the colour
 * from that flag.
 */
#include "shops/ShopItemNeedElemDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(ShopItemNeedElemDisplay, Component) {
    FIELD(IconSelector);
    OPTIONAL_FIELD(Name);
    FIELD(NeedNumText);
    OPTIONAL_FIELD(HaveNumText);
}

namespace {

std::string CurrencyName(MenuDefs::PaymentType currency) {
    using GameDefs::RewardItemType;
    switch (currency) {
    case MenuDefs::PaymentType::Gold: return MenuUtility::GetRewardItemName(RewardItemType::Coin, 0);
    case MenuDefs::PaymentType::Diamond: return MenuUtility::GetRewardItemName(RewardItemType::Diamond, 0);
    case MenuDefs::PaymentType::Apple: return MenuUtility::GetRewardItemName(RewardItemType::Apple, 0);
    }
    return {};
}

} // namespace

void ShopItemNeedElemDisplay::Setup(int cityId, int itemId, int needNum, int buyNum) {
    m_CityId = cityId;
    m_ItemId = itemId;
    const int need = BoardShopItemData::GetItemPrice(needNum, buyNum);
    const int have = MyItems().GetCrystalNum(itemId);
    // Having exactly enough is no shortage: a need of 6 is met by 6 and not by 5.
    m_IsShortage = have < need;

    IconSelector->Apply(MenuUtility::GetCrystalImageName(itemId));
    if (Name) Name->SetText(GetElemName());
    NeedNumText->SetText(std::to_string(need));
    // In a crystal row the colour goes on the number owned, and the number needed stays plain.
    if (HaveNumText) HaveNumText->SetText(Judged(have));
}

void ShopItemNeedElemDisplay::SetPaymentData(BoardShopItemData::Price price, int buyNum) {
    const int total = BoardShopItemData::GetItemPrice(price.amount, buyNum);
    // The ids are not set here, so GetElemName and GetElemHintText make sense for rows filled by
    // Setup.
    m_IsShortage = price.Balance() < total;

    IconSelector->Apply(MenuUtility::GetPaymentTypeIconName(price.currency));
    if (Name) Name->SetText(CurrencyName(price.currency));
    // A price row writes no owned number, so the total itself carries the colour.
    NeedNumText->SetText(Judged(total));
}

std::string ShopItemNeedElemDisplay::Judged(int amount) const {
    return m_IsShortage ? MenuUtility::GetInvalidColorText(amount) : MenuUtility::GetValidColorText(amount);
}

std::string ShopItemNeedElemDisplay::GetElemName() const {
    // The record is looked up first, so an unknown id gives an empty name.
    return Master().GetMasterCrystalData(m_ItemId) ? MenuUtility::GetCrystalName(m_ItemId) : "";
}

std::string ShopItemNeedElemDisplay::GetElemHintText() const {
    const auto* city = Master().GetMasterCityData(m_CityId);
    if (!city) return {};
    // The city's own region is tried before the entry under Region::Non, and the first text that
    // is not empty wins. When both are empty, the text about other areas is used; an unknown city
    // gives no hint.
    for (const AreaDefs::Region region : {city->RegionId, AreaDefs::Region::Non}) {
        const std::string hint = Master().GetMasterCrystalHintDescription(region, m_ItemId);
        if (!hint.empty()) return hint;
    }
    return HomeText(MasterTextHomeDefine::CITY_HINT_OTHER_AREA);
}
