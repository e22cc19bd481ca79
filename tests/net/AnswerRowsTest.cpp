#include "board/items/BoardItemCalls.h"
#include "board/pieces/FriendListCalls.h"
#include "deco/DecoListCalls.h"
#include "outfits/CordeCalls.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* json;
    const char* taken; ///< The list as it is taken.
};

template <class Response>
void ExpectRows(std::string_view key, std::initializer_list<Case> cases) {
    for (const Case& given : cases) {
        auto answer = engine::Value::Parse(given.json);
        const auto taken = engine::Value::Parse(given.taken);
        ASSERT_TRUE(answer && taken) << given.json;
        const int countBefore = static_cast<int>((*answer)[key].Items().size());
        const int dropped = TakeUsableRows<Response>(*answer, key);
        EXPECT_EQ((*answer)[key], *taken) << given.json << " gave " << (*answer)[key].Dump();
        EXPECT_EQ(dropped, countBefore - static_cast<int>(taken->Items().size())) << given.json;
    }
}

/// A damaged row (a key gone, a value of another type) is left out and the others are taken; a count below zero is
/// taken as 0.
TEST(AnswerRowsTest, ListOfHoldingsLeavesOutDamagedRowsAndFloorsCounts) {
    constexpr auto Good = R"({"item_id": 8, "item_num": 2})";
    const auto withGood = [Good](std::string_view row) {
        return fmt::format(R"({{"ItemList": [{}, {}]}})", row, Good);
    };
    const std::string goodOnly = fmt::format("[{}]", Good);
    const std::vector<std::string> damaged = {
        R"({"item_id": 7})",
        R"({"item_num": 3})",
        R"({"item_id": 7, "item_num": null})",
        R"({"item_id": 7, "item_num": 0.5})",
        R"({"item_id": 7, "item_num": ""})",
        R"({"item_id": 7, "item_num": "?"})",
        R"({"item_id": 7, "item_num": []})",
        R"({"item_id": 7, "item_num": {}})",
        R"({"item_id": 7, "item_num": true})",
        R"(5)",
        R"({})",
    };
    std::vector<std::string> answers;
    std::vector<Case> cases = {
        {R"({"ItemList": []})", "[]"},
        {R"({"ItemList": [{"item_id": 7, "item_num": 3}]})", R"([{"item_id": 7, "item_num": 3}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": "3"}]})", R"([{"item_id": 7, "item_num": "3"}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": -1}]})", R"([{"item_id": 7, "item_num": 0}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": "-4"}]})", R"([{"item_id": 7, "item_num": 0}])"},
    };
    answers.reserve(damaged.size());
    for (const std::string& row : damaged) {
        answers.push_back(withGood(row));
        cases.push_back({answers.back().c_str(), goodOnly.c_str()});
    }
    for (const Case& each : cases) {
        ExpectRows<NWBoardItemGet::Response>("ItemList", {each});
    }
}

/// A list of plain numbers has no record to say that they are counts: a number below zero passes, and an item of
/// another type is left out.
TEST(AnswerRowsTest, ListOfNumbersLeavesOutItemsOfAnotherType) {
    ExpectRows<NWCordeListGet::Response>("HavingCorde", {
                                                            {R"({"HavingCorde": [101, 205]})", "[101, 205]"},
                                                            {R"({"HavingCorde": [101, -1]})", "[101, -1]"},
                                                            {R"({"HavingCorde": [101, null]})", "[101]"},
                                                            {R"({"HavingCorde": [0.5, 101]})", "[101]"},
                                                            {R"({"HavingCorde": ["?", 101, {}]})", "[101]"},
                                                            {R"({"HavingCorde": [101, true]})", "[101]"},
                                                        });
}

/// A decoration may come without its harvest clock, which then starts now; without any other key it is left out.
/// Text takes a number, as peers send one for the other; a field of text given a list is damage.
TEST(AnswerRowsTest, DecorationRows) {
    constexpr auto Whole = R"({"id": 1, "decoparts_id": 2, "world_id": 0, "region": 0, "reversal": 0,
        "position_x": 4, "position_y": 5, "level": 1, "harvest_count_offset": 0, "last_harvest_date": "2026-01-01"})";
    const auto varied = [](std::string_view from, std::string_view to) {
        std::string row = Whole;
        row.replace(row.find(from), from.size(), to);
        return row;
    };
    const struct {
        std::string row;
        bool isTaken;
    } cases[] = {
        {Whole, true},
        {varied(R"("2026-01-01")", "20260101"), true},
        {varied(R"(, "last_harvest_date": "2026-01-01")", ""), true},
        {varied(R"("2026-01-01")", "[]"), false},
        {varied(R"("level": 1, )", ""), false},
        {varied(R"("position_x": 4, )", ""), false},
    };
    for (const auto& each : cases) {
        const std::string answer = fmt::format(R"({{"DecoList": [{}]}})", each.row);
        const std::string taken = each.isTaken ? fmt::format("[{}]", each.row) : "[]";
        ExpectRows<NWDecoListGet::Response>("DecoList", {{answer.c_str(), taken.c_str()}});
    }
}

/// A row whose keys may be left out keeps its defaults for them and its numbers below zero, but a value that it
/// carries is still judged.
TEST(AnswerRowsTest, RowThatMayLackKeys) {
    ExpectRows<NWFriendListGet::Response>(
        "NpcList",
        {
            {R"({"NpcList": [{"user_id": "12", "map_id": 3004}]})", R"([{"user_id": "12", "map_id": 3004}])"},
            {R"({"NpcList": [{"user_id": "12", "map_id": -2}]})", R"([{"user_id": "12", "map_id": -2}])"},
            {R"({"NpcList": [{"user_id": "12", "cordeSet": "?"}]})", "[]"},
            {R"({"NpcList": [{"user_id": [], "map_id": 3004}]})", "[]"},
        });
}

/// A key that holds no list has no rows: it is left as it is, and its presence is checked elsewhere.
TEST(AnswerRowsTest, KeyThatIsNoListIsLeftAsItIs) {
    auto answer = engine::Value::Parse(R"({"BlockWay": -1})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(TakeUsableRows<NWBoardItemEffect::Response>(*answer, "BlockWay"), 0);
    EXPECT_EQ((*answer)["BlockWay"].AsInt(), -1);
}

} // namespace
