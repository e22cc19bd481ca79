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
        const bool isShortened = (*answer)[key].Items().size() != taken->Items().size();
        const AnswerRowsTaken rows = TakeReadableRows<Response>(*answer, "test");
        EXPECT_EQ((*answer)[key], *taken) << given.json << " gave " << (*answer)[key].Dump();
        EXPECT_EQ(std::ranges::count(rows.shortened, key), isShortened ? 1 : 0) << given.json;
    }
}

/// A row whose id can be read is taken, and a field of it that cannot be read (gone, or of another type) takes its
/// default where the device holds nothing; a row without its id is left out. A count below zero is taken as 0.
TEST(AnswerRowsTest, ListOfHoldingsKeepsEveryRowWithAnIdAndFloorsCounts) {
    constexpr auto Good = R"({"item_id": 8, "item_num": 2})";
    const auto withGood = [Good](std::string_view row) {
        return fmt::format(R"({{"ItemList": [{}, {}]}})", row, Good);
    };
    const std::string goodOnly = fmt::format("[{}]", Good);
    const std::string mendedAndGood = fmt::format(R"([{{"item_id": 7, "item_num": 0}}, {}])", Good);
    const std::vector<std::string> withoutId = {
        R"({"item_num": 3})",
        R"({"item_id": null, "item_num": 3})",
        R"({"item_id": "?", "item_num": 3})",
        R"(5)",
        R"({})",
    };
    const std::vector<std::string> withAnUnreadableCount = {
        R"({"item_id": 7})",
        R"({"item_id": 7, "item_num": null})",
        R"({"item_id": 7, "item_num": 0.5})",
        R"({"item_id": 7, "item_num": ""})",
        R"({"item_id": 7, "item_num": "?"})",
        R"({"item_id": 7, "item_num": []})",
        R"({"item_id": 7, "item_num": {}})",
        R"({"item_id": 7, "item_num": true})",
    };
    std::vector<std::string> answers;
    std::vector<Case> cases = {
        {R"({"ItemList": []})", "[]"},
        {R"({"ItemList": [{"item_id": 7, "item_num": 3}]})", R"([{"item_id": 7, "item_num": 3}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": "3"}]})", R"([{"item_id": 7, "item_num": "3"}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": -1}]})", R"([{"item_id": 7, "item_num": 0}])"},
        {R"({"ItemList": [{"item_id": 7, "item_num": "-4"}]})", R"([{"item_id": 7, "item_num": 0}])"},
    };
    answers.reserve(withoutId.size() + withAnUnreadableCount.size());
    for (const std::string& row : withoutId) {
        answers.push_back(withGood(row));
        cases.push_back({answers.back().c_str(), goodOnly.c_str()});
    }
    for (const std::string& row : withAnUnreadableCount) {
        answers.push_back(withGood(row));
        cases.push_back({answers.back().c_str(), mendedAndGood.c_str()});
    }
    for (const Case& each : cases) {
        ExpectRows<NWBoardItemGet::Response>("ItemList", {each});
    }
}

/// A list whose every row was left out says so, so that the call that needs it is refused as if it were absent.
TEST(AnswerRowsTest, ListWhoseEveryRowIsLeftOutIsEmptied) {
    auto answer = engine::Value::Parse(R"({"ItemList": [{"item_num": 3}, {"item_id": null}], "Other": [1]})");
    ASSERT_TRUE(answer);
    const AnswerRowsTaken rows = TakeReadableRows<NWBoardItemGet::Response>(*answer, "test");
    EXPECT_EQ(rows.emptied, std::vector<std::string>{"ItemList"});
    EXPECT_TRUE((*answer)["ItemList"].Items().empty());
}

/// A list of plain numbers has no record to say that they are counts: a number below zero passes, and an item of
/// another type, which names nothing, is left out.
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

/// A decoration keeps its row whatever field is damaged but its id: a field gone or of another type takes its default
/// where the device holds nothing (a harvest clock left empty starts now). Text takes a number, as peers send one for
/// the other.
TEST(AnswerRowsTest, DecorationRows) {
    constexpr auto Whole = R"({"id": 1, "decoparts_id": 2, "world_id": 0, "region": 0, "reversal": 0,
        "position_x": 4, "position_y": 5, "level": 3, "harvest_count_offset": 0, "last_harvest_date": "2026-01-01"})";
    const auto varied = [](std::string_view from, std::string_view to, std::string row = Whole) {
        row.replace(row.find(from), from.size(), to);
        return row;
    };
    const struct {
        std::string row;
        std::string taken; ///< Empty: left out.
    } cases[] = {
        {Whole, Whole},
        {varied(R"("2026-01-01")", "20260101"), varied(R"("2026-01-01")", "20260101")},
        {varied(R"(, "last_harvest_date": "2026-01-01")", ""), varied(R"("2026-01-01")", R"("")")},
        {varied(R"("2026-01-01")", "[]"), varied(R"("2026-01-01")", R"("")")},
        {varied(R"("2026-01-01")", "null"), varied(R"("2026-01-01")", R"("")")},
        {varied(R"("level": 3, )", ""),
         varied(R"("2026-01-01"})", R"("2026-01-01", "level": 1})", varied(R"("level": 3, )", ""))},
        {varied(R"("position_x": 4)", R"("position_x": "?")"), varied(R"("position_x": 4)", R"("position_x": 0)")},
        {varied(R"("id": 1, )", ""), ""},
        {varied(R"("id": 1)", R"("id": null)"), ""},
    };
    for (const auto& each : cases) {
        const std::string answer = fmt::format(R"({{"DecoList": [{}]}})", each.row);
        const std::string taken = each.taken.empty() ? "[]" : fmt::format("[{}]", each.taken);
        ExpectRows<NWDecoListGet::Response>("DecoList", {{answer.c_str(), taken.c_str()}});
    }
}

/// A row whose keys may be left out keeps its defaults for them and its numbers below zero; a value that it carries
/// and that cannot be read takes its default, and a row without its id is left out.
TEST(AnswerRowsTest, RowThatMayLackKeys) {
    ExpectRows<NWFriendListGet::Response>(
        "NpcList",
        {
            {R"({"NpcList": [{"user_id": "12", "map_id": 3004}]})", R"([{"user_id": "12", "map_id": 3004}])"},
            {R"({"NpcList": [{"user_id": "12", "map_id": -2}]})", R"([{"user_id": "12", "map_id": -2}])"},
            {R"({"NpcList": [{"user_id": "12", "cordeSet": "?"}]})", R"([{"user_id": "12", "cordeSet": []}])"},
            {R"({"NpcList": [{"user_id": [], "map_id": 3004}]})", "[]"},
            {R"({"NpcList": [{"map_id": 3004}]})", "[]"},
        });
}

/// A key that holds no list has no rows: it is left as it is, and its presence is checked elsewhere.
TEST(AnswerRowsTest, KeyThatIsNoListIsLeftAsItIs) {
    auto answer = engine::Value::Parse(R"({"BlockWay": -1, "Effect_info": {}})");
    ASSERT_TRUE(answer);
    const AnswerRowsTaken rows = TakeReadableRows<NWBoardItemEffect::Response>(*answer, "test");
    EXPECT_TRUE(rows.shortened.empty());
    EXPECT_EQ((*answer)["BlockWay"].AsInt(), -1);
    EXPECT_TRUE((*answer)["Effect_info"].IsObject());
}

} // namespace
