/*
 * Fills the panel of one shop item from data that it keeps. Setup tidies the list of needed
 * crystals, draws the parts that do not depend on the quantity, and ends in UpdatePrice, which can
 * be called again alone when the quantity changes. The shortage found there is stored, so it holds
 * for the last quantity given.
 */
#include "shops/ShopItemInfoDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

using MasterData::MasterShopItemsData;

DESCRIBE(ShopItemInfoDisplay, Component) {
    FIELD(m_ItemName);
    FIELD(m_ImageSelector);
    FIELD(m_HaveNumText);
    FIELD(m_RarityStars);
    OPTIONAL_FIELD(m_LimitedTimeIconObject);
    OPTIONAL_FIELD(m_PurchaseLimitText);
    OPTIONAL_FIELD(m_LockDisp);
    FIELD(m_NeedElemInfoList);
    FIELD(m_PriceInfo);
}

void ShopItemInfoDisplay::Setup(BoardShopItemData data, int buyNum) {
    m_ItemData = std::move(data);
    auto& needs = m_ItemData.MasterData.NeedElemList;
    // Needs without a positive id would take up a row. Ids 7, 0, 3 become 3, 7 once sorted.
    std::erase_if(needs, [](const auto& need) { return need.Id < 1; });
    std::ranges::sort(needs, {}, &MasterShopItemsData::NeedElem::Id);

    m_ItemName->SetText(ItemName());
    m_ImageSelector->Apply(MenuUtility::GetItemImageName(m_ItemData.MasterData.Id));
    SetItemHaveNum(m_ItemData.OwnedCount(), m_ItemData.OwnedCap());
    if (m_LimitedTimeIconObject) m_LimitedTimeIconObject->SetActive(m_ItemData.LimitedTime == 1);
    if (m_PurchaseLimitText) m_PurchaseLimitText->SetText(Format("{0}個", m_ItemData.LimitNum));
    ShowRarity();
    LockSetting();
    UpdatePrice(buyNum);
}

void ShopItemInfoDisplay::UpdatePrice(int buyNum) {
    const auto& needs = m_ItemData.MasterData.NeedElemList;
    for (size_t row = 0; row < m_NeedElemInfoList.size(); ++row) {
        // With four rows and two needs, the last two rows are hidden; NeedElements later relies on
        // this to tell which rows are in use.
        m_NeedElemInfoList[row]->SetActive(row < needs.size());
        if (row < needs.size())
            m_NeedElemInfoList[row]->Setup(m_ItemData.CityId, needs[row].Id, needs[row].Value, buyNum);
    }
    m_PriceInfo->SetPaymentData(m_ItemData.UnitPrice(), buyNum);
    // Asked of the item's data and not of the rows, so it does not depend on how many rows the
    // template has.
    m_IsShortage = !m_ItemData.CanBuyNum(buyNum);
}

std::string ShopItemInfoDisplay::ItemName() const {
    return MenuUtility::GetItemName(m_ItemData.MasterData.Id);
}

std::vector<Ref<ShopItemNeedElemDisplay>> ShopItemInfoDisplay::NeedElements() const {
    auto rows = m_NeedElemInfoList;
    // Works on a copy of the list, so the panel keeps its hidden rows for the next item.
    std::erase_if(rows, [](const auto& row) { return !row->IsActive(); });
    return rows;
}

void ShopItemInfoDisplay::ShowRarity() {
    const auto* decoration = Master().GetMasterDecopartsData(m_ItemData.MasterData.Id);
    // An item without a decoration record shows no stars. With a rarity of 2 and three stars, the
    // count is compared as 2, 1, 0, so the first two light up.
    int starsLeft = decoration ? decoration->Rarity : 0;
    for (const Ref<Object>& star : m_RarityStars) {
        star->SetActive(starsLeft-- > 0);
    }
}

void ShopItemInfoDisplay::SetItemHaveNum(int haveNum, int maxNum) {
    m_HaveNumText->SetText(Format("{0}/{1}", haveNum, maxNum));
}

void ShopItemInfoDisplay::LockSetting() {
    if (m_LockDisp.Root) m_LockDisp.Root->SetActive(m_ItemData.IsLocked());
    if (!m_LockDisp.Message) return;
    const int rank = m_ItemData.UnlockRank;
    std::string message = rank < 1 ? "" : Format(HomeText(MasterTextHomeDefine::CITY_SHOP_LOOK), rank);
    // The player's rank takes the place of the city's: with UnlockRank 3 and UnlockUserRank 10 the
    // message speaks of 10. With neither it is empty.
    if (m_ItemData.UnlockUserRank > 0) message = Format("ランク{0}\nから交換\nできるよ", m_ItemData.UnlockUserRank);
    m_LockDisp.Message->SetText(message);
}
