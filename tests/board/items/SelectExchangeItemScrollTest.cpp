/*
 * Checks the rows that CreateItemData builds for a ticket: item rows for the exchange tickets,
 * area rows for the removal ticket and none for an ordinary item.
 */
#include "board/items/window/SelectExchangeItemScroll.h"
#include "data/master/ids/MasterBoarditemsDefine.h"

#include <gtest/gtest.h>

namespace {

using namespace MasterBoarditemsDefine;

std::vector<int> ItemIdsOf(int ticket) {
    std::vector<int> ids;
    for (const SelectItemRow& row : SelectExchangeItemScroll::CreateItemData(ticket, {})) {
        // The row type is checked here for each ticket, and a mismatch still lets the ids be
        // collected.
        EXPECT_TRUE(dynamic_cast<const ExchangeItemData*>(row.get()));
        ids.push_back(row->ItemId);
    }
    return ids;
}

TEST(SelectExchangeItemScrollTest, EachExchangeTicketOffersItsFamilyInOrder) {
    EXPECT_EQ(ItemIdsOf(BOARDITEM_EXCHANGE_DICE), (std::vector<int>{100011, 100012, 100013, 100014, 100015, 100016}));
    const std::vector<int> warps = ItemIdsOf(BOARDITEM_EXCHANGE_WARP);
    // The size is asserted first, because front and back on an empty vector are undefined.
    ASSERT_EQ(warps.size(), 8u);
    EXPECT_EQ(warps.front(), 100034);
    EXPECT_EQ(warps.back(), 100041);
    const std::vector<int> randomWarps = ItemIdsOf(BOARDITEM_EXCHANGE_WARP_RANDOM);
    ASSERT_EQ(randomWarps.size(), 8u);
    EXPECT_EQ(randomWarps.back(), 100033);
    EXPECT_TRUE(ItemIdsOf(BOARDITEM_DICE_1).empty()) << "an item that is no ticket offers nothing";
}

TEST(SelectExchangeItemScrollTest, TheRemovalTicketOffersTheEightRegionsAsAreas) {
    const auto rows = SelectExchangeItemScroll::CreateItemData(BOARDITEM_DECO_REMOVE_AREA, {});
    ASSERT_EQ(rows.size(), 8u);
    for (size_t index = 0; index < rows.size(); ++index) {
        const auto* area = dynamic_cast<const RemoveAreaData*>(rows[index].get());
        ASSERT_TRUE(area);
        // Areas count from 1 while rows count from 0, so row 0 must hold area 1 and row 7 area 8.
        EXPECT_EQ(static_cast<int>(area->AreaID), static_cast<int>(index) + 1);
        EXPECT_EQ(area->ItemId, 0);
    }
}

} // namespace
