#include "board/items/BoardItemCalls.h"
#include "deco/DecoListCalls.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/login/LoginBonusCalls.h"

#include <gtest/gtest.h>

namespace {

/// The answers whose fields the game names otherwise than the server's keys still read those keys.
TEST(AnswerKeysTest, AnswersReadTheServersKeysIntoTheirOwnNames) {
    const auto items = engine::FromJson<NWBoardItemGet::Response>(R"({"ItemList": [{"item_id": 7, "item_num": 2}]})");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->board_item.size(), 1u);
    EXPECT_EQ(items->board_item[0].item_num, 2);

    const auto fields = engine::FromJson<NWFieldListGet::Response>(R"({"FieldList": [3004, 5006]})");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->field_list, (std::vector<int>{3004, 5006}));

    const auto day = engine::FromJson<NWLoginBonusGet::Response>(R"({"LastDay": 1})");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->last_day, 1);

    const auto standing = engine::FromJson<NWLimitedEventGet::Response>(
        R"({"EventDetail": {"event_id": 800001}, "Rank": 4, "Before": 9, "Point": 120})");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->EventDetail.event_id, 800001);
    EXPECT_EQ(standing->event_ranking, 4);
    EXPECT_EQ(standing->event_before, 9);
    EXPECT_EQ(standing->event_point, 120);

    const auto page = engine::FromJson<NWEventRankingPageGet::Response>(R"({"PageAll": 3, "IsReward": true})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PageAll, 3);
    EXPECT_TRUE(page->is_reward);
}

} // namespace
