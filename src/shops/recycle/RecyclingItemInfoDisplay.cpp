/*
 * Fills the panel of one trade and works out, on the way, whether the player can carry it out.
 * Setup shows the received item, then the crystals given, then the price; the last two steps add
 * their findings to m_IsShortage. The room left for the received item is judged last and written
 * to the record itself, where the buy window reads it.
 */
#include "shops/recycle/RecyclingItemInfoDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "shops/ShopItemNeedElemDisplay.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

using GameDefs::RewardItemType;

DESCRIBE(RecyclingItemInfoDisplay, Component) {
    FIELD(m_ItemName);
    FIELD(m_ItemImageSelector);
    FIELD(m_ItemAmountText);
    FIELD(m_NeedElemInfoList);
    FIELD(m_PriceInfo);
}

void RecyclingItemInfoDisplay::Setup(RecycleShopItemData& data) {
    // Must be cleared before the two settings below, which only ever raise it; otherwise a
    // shortage from an earlier trade would stick.
    m_IsShortage = false;
    if (data.Id > 0) m_ItemName->SetText(MenuUtility::GetCrystalName(data.Id));
    m_ItemImageSelector->Apply(MenuUtility::GetRewardItemImageName(MenuUtility::GetRewardItemType(data.Id), data.Id));
    m_ItemAmountText->SetText(Format(HomeText(MasterTextHomeDefine::RECYCLE__ITEM_NUM), data.Amount));
    NeedElementsSetting(data, 1);
    PriceSetting(data);
    // Room is counted in items, not trades: with room for 3 and an Amount of 5 the trade is
    // excess, with room for 5 it is not.
    data.IsExcess = GetCountOfCanBuy(data) < data.Amount;
}

// Sorts the caller's own list in place, so the record leaves Setup with its needs reordered.
void RecyclingItemInfoDisplay::NeedElementsSetting(RecycleShopItemData& data, int buyNum) {
    // Stands in for an absent list. It is static so that the reference below binds to a lasting
    // object and nothing is copied.
    static const std::vector<RecycleShopItemData::NeedElem> None;
    if (data.NeedElements) {
        // Crystals first, by id; empty entries last.
        std::ranges::stable_sort(*data.NeedElements, [](const auto& left, const auto& right) {
            // Two real ids sort upwards; otherwise the larger id wins, which pushes the empty ones
            // back. Ids 0, 7, 3 become 3, 7, 0.
            if (left.Id > 0 && right.Id > 0) return left.Id < right.Id;
            return left.Id > right.Id;
        });
    }
    const auto& needs = data.NeedElements ? *data.NeedElements : None;
    for (size_t row = 0; row < m_NeedElemInfoList.size(); ++row) {
        ShopItemNeedElemDisplay& display = *m_NeedElemInfoList[row];
        const bool isShown = row < needs.size() && needs[row].Id > 0;
        display.SetActive(isShown);
        if (!isShown) {
            // A hidden row is reset to zeros and skipped, so that it has no say in the shortage.
            display.Setup(0, 0, 0, 0);
            continue;
        }
        display.Setup(0, needs[row].Id, needs[row].Value, buyNum);
        m_IsShortage |= display.IsShortage();
    }
}

void RecyclingItemInfoDisplay::PriceSetting(const RecycleShopItemData& data) {
    // One trade at a time: the price is never multiplied.
    m_PriceInfo->SetPaymentData({data.PaymentType, data.Price}, 1);
    // Joined with |= so that an affordable price does not wipe out a shortage of crystals found
    // before.
    m_IsShortage |= m_PriceInfo->IsShortage();
}

int RecyclingItemInfoDisplay::GetCountOfCanBuy(const RecycleShopItemData& data) {
    int room = 0;
    switch (MenuUtility::GetRewardItemType(data.Id)) {
    case RewardItemType::Crystal: room = UserItemData::NumMaxCrystal - MyItems().GetCrystalNum(data.Id); break;
    case RewardItemType::Board: room = UserItemData::NumMaxBoardItem - MyItems().GetBoardItemNum(data.Id); break;
    case RewardItemType::DecoParts:
        // Decoration parts have two caps, one per id and one for the total, and the tighter one
        // decides: room for 4 of this id but 2 in total gives 2.
        room = std::min(UserItemData::NumMaxSameIDDecoparts - MyItems().GetDecoPartsNum(data.Id),
                        UserItemData::NumMaxDecopartsData - MyItems().GetDecopartsTotalNum());
        break;
    // Other reward types keep a room of 0, so Setup marks a trade for them as excess if its Amount
    // is above 0.
    default: break;
    }
    // A holding above its cap would give a negative room; it counts as none.
    return std::max(room, 0);
}
