#include "shops/board/BoardShopScroll.h"

#include "engine/scene/Describe.h"

DESCRIBE(BoardShopScroll, TableView) {}

void BoardShopScroll::LoadData(bool canBuy, const std::vector<NWShopLineup::LineupInfo>& lineup) {
    std::vector<BoardShopItemData> rows;
    for (const NWShopLineup::LineupInfo& offer : lineup) {
        BoardShopItemData& row = rows.emplace_back(BoardShopItemData::FromLineup(offer));
        // An item shop belongs to no city, and has neither ranks nor limits.
        row.UnlockRank = -1;
        row.LimitNum = 0;
        row.BuyCount = 0;
        row.LimitedTime = 0;
        row.CanBuy = canBuy;
    }
    SetRows(std::move(rows));
}
