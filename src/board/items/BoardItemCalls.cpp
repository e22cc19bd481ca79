#include "board/items/BoardItemCalls.h"

#include "app/platform/Analytics.h"
#include "board/items/BoardItemManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"

std::optional<BoardItemList::Row> BoardItemList::Row::Held(int id) {
    if (!UserDataManager::isExist()) return std::nullopt;
    const UserBoardItemData* held = MyItems().GetBoardItem(id);
    if (!held) return std::nullopt;
    return Row{.item_id = id, .item_num = held->Num};
}

void NetworkRequestBoardItemGet::Perther(const Response& answer) {
    if (!HasLeftRowsOut()) MyItems().Initialize_BoardItem();
    // A count above what the stock can hold loads as the most it holds, where adding it would leave the stock empty.
    for (const BoardItemList::Row& row : answer.board_item) {
        MyItems().RestoreBoardItem(row.item_id, row.item_num);
    }
}

void NetworkRequestBoardItemEffect::Perther(const Response& answer) {
    // An effect left out, or a road block that could not be read, stays as the device holds it.
    BoardItemManager& effects = *BoardItemManager::Instance();
    if (!HasLeftRowsOut("Effect_info")) effects.ResetItem();
    for (const EffectRow& row : answer.Effect_info) {
        const auto user = static_cast<BoardItemManager::ItemUserType>(row.use_type);
        effects.LoadBoardItemFromAPI(row.item_id, user, row.remained_turn);
    }
    if (HasLeftRowsOut("BlockWay")) return;
    MyBoard().RoadClosed.clear();
    if (answer.BlockWay != 0) MyBoard().RoadClosed.push_back(App::FromMapId(answer.BlockWay));
}

void NetworkRequestBoardItemUse::Perther(const Response&) {
    Analytics::CustomEvent("UseBoardItem", {{"ItemMasterID", m_Param.item_id}});
}

// The server spent the ticket and gave one of the choice, which the device reckons as it did. The counts of the
// answer's list are not taken: a row whose count could not be read keeps the count from before the trade, or reads
// as 0 where it was below zero, and the trade changes no other item.
void NetworkRequestBoardItemTrade::Perther(const Response&) {
    MyItems().UseBoardItem(m_Param.item_id);
    MyItems().AddBoardItem(m_Param.trade_item_id, 1);
}
