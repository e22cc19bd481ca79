/*
 * Parses short JSON answers into the response types of several calls and checks where each value
 * lands. The first test covers lists, single values and nested records. The second goes one step
 * further and builds the arrival's Result from the parsed response, once with its bonuses and once
 * nearly empty.
 */
#include "board/items/BoardItemCalls.h"
#include "board/turn/calls/NetworkRequestGoalArrival.h"
#include "board/turn/calls/NetworkRequestTurnEnd.h"
#include "deco/DecoListCalls.h"
#include "events/limited/LimitedEventCalls.h"
#include "events/login/LoginBonusCalls.h"

#include <gtest/gtest.h>

namespace {

/// The answers whose fields the game names otherwise than the server's keys still read those keys.
TEST(AnswerKeysTest, AnswersReadTheServersKeysIntoTheirOwnNames) {
    const auto items = engine::FromJson<NWBoardItemGet::Response>(R"({"ItemList": [{"item_id": 7, "item_num": 2}]})");
    // A failed ASSERT leaves the test at once, so the dereferences below never touch an answer
    // that did not parse. The size check guards the index in the same way.
    ASSERT_TRUE(items);
    ASSERT_EQ(items->board_item.size(), 1u);
    EXPECT_EQ(items->board_item[0].item_num, 2);

    const auto fields = engine::FromJson<NWFieldListGet::Response>(R"({"FieldList": [3004, 5006]})");
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->field_list, (std::vector<int>{3004, 5006}));

    const auto day = engine::FromJson<NWLoginBonusGet::Response>(R"({"LastDay": 1})");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->last_day, 1);

    // Rank, Before and Point carry different numbers, so two keys read into each other's fields
    // would fail the checks.
    const auto standing = engine::FromJson<NWLimitedEventGet::Response>(
        R"({"EventDetail": {"event_id": 800001}, "Rank": 4, "Before": 9, "Point": 120})");
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->EventDetail->event_id, 800001);
    EXPECT_EQ(standing->event_ranking, 4);
    EXPECT_EQ(standing->event_before, 9);
    EXPECT_EQ(standing->event_point, 120);

    const auto page = engine::FromJson<NWEventRankingPageGet::Response>(R"({"PageAll": 3, "IsReward": true})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PageAll, 3);
    EXPECT_TRUE(page->is_reward);

    // NowMulti is checked through a method, not a field: 2 reads as true.
    const auto turn = engine::FromJson<NWTurnEnd::Response>(
        R"({"GoodCount": 6, "NowMulti": 2, "Effect_info": [{"item_id": 11, "remained_turn": 3}],
            "User_info": {"user_level": 4}})");
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->good_count, 6);
    EXPECT_TRUE(turn->multi_distination_state());
    ASSERT_EQ(turn->effect_info.size(), 1u);
    EXPECT_EQ(turn->effect_info[0].remained_turn, 3);
    EXPECT_EQ(turn->user_info.user_level, 4);
}

/// The arrival's record keeps what the travelling answer read, and takes the unlocked item out of its nested key.
TEST(AnswerKeysTest, ArrivalResultCarriesTheAnswer) {
    const auto arrival = engine::FromJson<NWGoalArrival::Response>(
        R"({"GoalReward": {"first_bonus": [{"reward_item_id": 2, "reward_item_num": 50}]},
            "NextGoalReward": {"normal_bonus": [{"reward_item_id": 3}]}, "EarlyBonusTurn": 4,
            "UnlockLineup": {"shop_item_id": 9001}})");
    ASSERT_TRUE(arrival);
    // UnlockItemId is flattened from UnlockLineup's shop_item_id, here 9001.
    const NWGoalArrival::Result result(*arrival);
    ASSERT_EQ(result.GoalReward.first_bonus.size(), 1u);
    EXPECT_EQ(result.GoalReward.first_bonus[0].reward_item_num, 50);
    EXPECT_TRUE(result.RaisesRank());
    EXPECT_EQ(result.EarlyBonusTurn, 4);
    EXPECT_EQ(result.UnlockItemId, 9001);

    // Without UnlockLineup the item id falls back to 0, and an empty GoalReward raises no rank.
    const auto plain = engine::FromJson<NWGoalArrival::Response>(R"({"GoalReward": {}})");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(NWGoalArrival::Result(*plain).RaisesRank());
    EXPECT_EQ(NWGoalArrival::Result(*plain).UnlockItemId, 0);
}

} // namespace
