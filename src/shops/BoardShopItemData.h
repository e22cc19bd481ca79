#pragma once

#include "shops/ShopCalls.h"

/// One item on offer in a city's shop or an item shop, and what the player can do about it now.
struct BoardShopItemData {
    static constexpr size_t MaxNeedElements = 4;

    /// What it takes to buy one, without the crystals.
    struct Price {
        MenuDefs::PaymentType currency{};
        int amount = 0;

        /// How much of the currency the player has.
        int Balance() const;
    };

    static BoardShopItemData FromLineup(const NWShopLineup::LineupInfo& row);

    /// A player of the level that `UnlockUserRank` names may buy in a city of any rank.
    bool IsLocked() const;
    bool IsSoldOut() const { return LimitNum > 0 && BuyCount >= LimitNum; }
    int OwnedCount() const;
    /// The count that the owned one is shown against: the cap, or the one from which the extra price applies.
    int OwnedCap() const;
    /// How many more the player can hold at the present price.
    int Room() const;
    bool UseExtraPrice() const;
    Price UnitPrice() const;
    /// What `buyNum` units take from the player's record, without the crystals.
    CallPrice Charge(int buyNum) const;

    /// What `buyNum` units cost. A total beyond any balance stays one.
    static int GetItemPrice(int itemPrice, int buyNum);
    static bool HaveNeedCrystal(const MasterData::MasterShopItemsData::NeedElem& elem, int buyNum);
    bool HaveNeedMoney(int buyNum) const;
    bool CanBuyNum(int buyNum) const;
    /// The largest quantity to offer. One that fills the room is offered untested, and may show as a shortage.
    int GetNumOfMaxBuy() const;

    MasterData::MasterShopItemsData MasterData;
    int UnlockRank = -1;
    /// The player's level from which the item is sold anywhere; -1, as no shop sets one.
    int UnlockUserRank = -1;
    int CityId = 0;
    int CityRank = -1;
    int LimitedTime = 0;
    int LimitNum = 0; ///< How many this shop sells to one player; 0 is no limit.
    int BuyCount = 0;
    bool CanBuy = true;
};
