/*
 * Credits one reward to the player's local holdings and reports the same amount to the missions.
 * The reward type picks both the store and the mission counter.
 */
#include "board/cities/bonus/PayOffData.h"

#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"

using enum GameDefs::RewardItemType;

// Lists the same five types as the switch in PayOff; a new payable type has to be added to both.
bool PayOffData::IsPayable() const {
    return type == Coin || type == Apple || type == Diamond || type == Crystal || type == Board;
}

void PayOffData::PayOff() const {
    if (IsPresent || ItemAmount <= 0) return;
    const auto count = [this](MissionDefs::ItemType kind, int id) {
        // Without a mission manager the reward is still paid and only the count is skipped.
        if (const auto missions = MissionManager::Instance()) missions->AddCount_Get(kind, id, ItemAmount);
    };
    switch (type) {
    // Currencies have no item of their own, so they are counted under id 0, while crystals and
    // board items pass ItemId.
    case Coin: MyProfile().AddCoin(ItemAmount); return count(MissionDefs::ItemType::Coin, 0);
    case Apple: MyProfile().AddApple(ItemAmount); return count(MissionDefs::ItemType::Apple, 0);
    case Diamond: MyProfile().AddGem(ItemAmount); return count(MissionDefs::ItemType::DiamondFree, 0);
    case Crystal: MyItems().AddCrystalData(ItemId, ItemAmount); return count(MissionDefs::ItemType::Crystal, ItemId);
    case Board: MyItems().AddBoardItem(ItemId, ItemAmount); return count(MissionDefs::ItemType::Board, ItemId);
    default: return;
    }
}
