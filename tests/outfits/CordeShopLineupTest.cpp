/*
 * Feeds one hand-built shop answer to CordeShopLineup at a fixed time, then checks which items
 * stay, their order and how they are marked. Item 5, already owned, drops out, so the entry behind
 * it moves up: lineup[4] is item 6.
 */
#include "outfits/shop/CordeShopCalls.h"

#include <gtest/gtest.h>

namespace {

using Info = NWCordeShopListGet::ItemInfo;
using MasterData::MasterCordeShopItemsData;

const engine::DateTime Now = *engine::DateTime::Parse("2025-04-15 12:00:00");

Info Entry(int id, std::string start, std::string end = "", bool isHaving = false) {
    Info info;
    // One more than the item id, so that a ShopId of 2 for item 1 shows which field it came from.
    info.corde_shop_id = id + 1;
    info.item_id = id;
    info.price_value = 300;
    info.exist_start_date = std::move(start);
    info.exist_end_date = std::move(end);
    info.is_having = isHaving;
    return info;
}

TEST(CordeShopLineup, NewForAWeekLimitedWhileItEndsAndOwnedOnesLeft) {
    NWCordeShopListGet::Response answer;
    // Item 2 starts exactly seven days before Now and is no longer new; item 1 starts one second
    // later and still is.
    answer.corde_list = {Entry(1, "2025-04-09 12:00:01"),
                         Entry(2, "2025-04-08 12:00:00"),
                         Entry(3, "not a date"),
                         Entry(4, "2025-03-16 12:00:00", "2025-05-01 00:00:00"),
                         Entry(5, "2025-04-14 00:00:00", "", true),
                         Entry(6, "2020-01-01 00:00:00")};
    const std::vector<MasterCordeShopItemsData> lineup = CordeShopLineup(answer, Now);
    ASSERT_EQ(lineup.size(), 5u);
    const auto ids = lineup | std::views::transform(&MasterCordeShopItemsData::Id);
    EXPECT_TRUE(std::ranges::equal(ids, std::vector{1, 2, 3, 4, 6}));
    EXPECT_TRUE(lineup[0].IsNew);
    EXPECT_FALSE(lineup[1].IsNew);
    EXPECT_FALSE(lineup[2].IsNew);
    EXPECT_EQ(lineup[0].State, 1);
    EXPECT_EQ(lineup[3].State, 3);
    EXPECT_EQ(lineup[4].State, 99);
    EXPECT_EQ(lineup[0].ShopId, 2);
    EXPECT_TRUE(std::ranges::none_of(lineup, &MasterCordeShopItemsData::IsSale));
}

} // namespace
