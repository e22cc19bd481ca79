/*
 * Decides which of the player's belongings appear in each tab of the item window, which of them
 * can be used and why a tab is blocked. List offers board items, crystals and recovery tickets to
 * every tab and lets CheckItemIdFromType pick by id. The functions keep no state of their own:
 * they read the user, board and turn data at each call, so a result holds only until that data
 * changes.
 */
#include "board/items/window/UsableItems.h"

#include "board/items/BoardItemManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "ui/screens/MenuUtility.h"

namespace UsableItems {

using namespace MasterBoarditemsDefine;
using AreaDefs::Region;
using GameDefs::BoardItemCategory;
using GameDefs::BoardItemType;
using GameDefs::GlobalMasterIdRange::RecoveryTicket;
using MenuDefs::ItemTabType;

bool CheckItemIdFromType(ItemTabType tab, int id) {
    if (tab == ItemTabType::Crystal) return Master().GetMasterCrystalData(id) != nullptr;
    // Answered before the board item lookup, so the ticket's place in the BoardItem tab does not
    // depend on a master row.
    if (id == RecoveryTicket) return tab == ItemTabType::BoardItem;
    const auto* item = Master().GetMasterBoarditemData(id);
    if (!item) return false;
    if (tab == ItemTabType::Dice) return item->Category == BoardItemCategory::Dice;
    const bool isForHarvest =
        item->ItemType == BoardItemType::AutoHarvest || item->ItemType == BoardItemType::FullRipen;
    // The comparison splits the panel items between two tabs. An AutoHarvest item gives true ==
    // true for Harvest and true == false for BoardItem, so it is listed only in the first.
    return item->Category == BoardItemCategory::Panel && isForHarvest == (tab == ItemTabType::Harvest);
}

std::vector<ItemData> List(ItemTabType tab) {
    std::vector<ItemData> items;
    // The id alone decides, not the store it came from, so this relies on crystal and board item
    // ids being distinct. Items with a count of zero are dropped.
    const auto offer = [&](int id, int count) {
        if (count > 0 && CheckItemIdFromType(tab, id)) items.push_back({id, count, tab});
    };
    for (const UserBoardItemData& item : MyItems().BoardItemList()) {
        offer(item.MasterId, item.Num);
    }
    for (const UserCrystalData& crystal : MyItems().CrystalList()) {
        offer(crystal.MasterId, crystal.Num());
    }
    offer(RecoveryTicket, MyProfile().m_RecoveryTicket);
    return items;
}

bool IsEnabled(const ItemData& item) {
    const BoardItemManager& effects = *BoardItemManager::Instance();
    // An item used this turn blocks every tab, crystals included, so this comes before the early
    // yes for crystals and harvest items.
    if (effects.IsNowTurnItemUsed() || item.Id == BOARDITEM_BLOCK_ROSAMEL || item.Id == RecoveryTicket) return false;
    if (item.TabType == ItemTabType::Crystal || item.TabType == ItemTabType::Harvest) return true;
    // What is left, dice and panel items, needs both a usable effect and at least one move
    // remaining.
    return effects.IsUseEffectItem(item.Id) && MyProfile().NumMove() > 0;
}

std::string ImageName(const ItemData& item) {
    if (item.TabType == ItemTabType::Crystal) return MenuUtility::GetCrystalImageName(item.Id);
    return MenuUtility::GetBoardItemImageName(item.Id);
}

// The checks run in order and the first reason wins: with an item already used and no moves left,
// the player reads only about the used item.
std::string Caution(ItemTabType tab) {
    using namespace MasterTextHomeDefine;
    if (tab == ItemTabType::Crystal) return {};
    if (BoardItemManager::Instance()->IsNowTurnItemUsed()) return HomeText(MY_ITEM_ALREADY_USED);
    if (tab == ItemTabType::Harvest) return {};
    if (tab == ItemTabType::BoardItem && !MyBoard().IsAreaOpened(Region::All))
        return HomeText(MY_ITEM_AFTER_OPENING_ALL_AREA);
    return MyProfile().NumMove() < 1 ? HomeText(MY_ITEM_DICE_SHORTAGE) : "";
}

Region SelectRegionFromBoardItem(int id) {
    if (id < BOARDITEM_WARP_RANDOM_HOKKAIDO || id > BOARDITEM_WARP_KYUSYU) return Region::Non;
    constexpr int RegionCount = static_cast<int>(Region::Num) - 1;
    // The ids form one run that repeats the regions in order. The first id gives 0 % RegionCount +
    // 1 = region 1, and the id RegionCount places later wraps round to region 1 again.
    return Region((id - BOARDITEM_WARP_RANDOM_HOKKAIDO) % RegionCount + 1);
}

bool CanWarpTo(int cityId) {
    const UserBoardData& board = MyBoard();
    return !board.IsDistinationCity(cityId) && !board.IsMultiDistinationCity(cityId) && board.OnStation() != cityId;
}

} // namespace UsableItems
