#include "board/items/BoardItemCalls.h"
#include "board/pieces/FriendListCalls.h"
#include "deco/DecoListCalls.h"
#include "outfits/CordeCalls.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* json;
    bool isWhole;
};

template <class Response>
void ExpectRows(std::string_view key, std::initializer_list<Case> cases) {
    for (const Case& given : cases) {
        const auto answer = engine::Value::Parse(given.json);
        ASSERT_TRUE(answer) << given.json;
        EXPECT_EQ(HoldsWholeRows<Response>(*answer, key), given.isWhole) << given.json;
    }
}

/// The ways in which a damaged answer carries a row: a key gone, a value of another type, a count below zero.
TEST(AnswerRowsTest, ListOfRecordsRefusesDamagedRows) {
    ExpectRows<NWBoardItemGet::Response>("ItemList",
                                         {
                                             {R"({"ItemList": []})", true},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": 3}]})", true},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": "3"}]})", true},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": 0}]})", true},
                                             {R"({"ItemList": [{"item_id": 7}]})", false},
                                             {R"({"ItemList": [{"item_num": 3}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": null}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": -1}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": 0.5}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": ""}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": "?"}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": []}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": {}}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": true}]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": 3}, 5]})", false},
                                             {R"({"ItemList": [{"item_id": 7, "item_num": 3}, {}]})", false},
                                         });
}

/// A list of plain numbers has no record to say that they are counts: a number below zero passes.
TEST(AnswerRowsTest, ListOfNumbersRefusesItemsOfAnotherType) {
    ExpectRows<NWCordeListGet::Response>("HavingCorde", {
                                                            {R"({"HavingCorde": [101, 205]})", true},
                                                            {R"({"HavingCorde": [101, null]})", false},
                                                            {R"({"HavingCorde": [101, -1]})", true},
                                                            {R"({"HavingCorde": [101, 0.5]})", false},
                                                            {R"({"HavingCorde": [101, "?"]})", false},
                                                            {R"({"HavingCorde": [101, {}]})", false},
                                                            {R"({"HavingCorde": [101, true]})", false},
                                                        });
}

/// Text takes a number, as peers send one for the other; a field of text given a list is damage.
TEST(AnswerRowsTest, RowsWithTextFields) {
    constexpr auto Whole = R"({"id": 1, "decoparts_id": 2, "world_id": 0, "region": 0, "reversal": 0,
        "position_x": 4, "position_y": 5, "level": 1, "harvest_count_offset": 0, "last_harvest_date": "2026-01-01"})";
    const std::string whole = fmt::format(R"({{"DecoList": [{}]}})", Whole);
    std::string numberAsText = whole;
    numberAsText.replace(numberAsText.find(R"("2026-01-01")"), 12, "20260101");
    std::string listAsText = whole;
    listAsText.replace(listAsText.find(R"("2026-01-01")"), 12, "[]");
    std::string withoutLevel = whole;
    withoutLevel.replace(withoutLevel.find(R"("level": 1, )"), 12, "");
    ExpectRows<NWDecoListGet::Response>("DecoList", {
                                                        {whole.c_str(), true},
                                                        {numberAsText.c_str(), true},
                                                        {listAsText.c_str(), false},
                                                        {withoutLevel.c_str(), false},
                                                    });
}

/// A row whose keys may be left out keeps its defaults for them, but a value that it carries is still judged.
TEST(AnswerRowsTest, RowThatMayLackKeys) {
    ExpectRows<NWFriendListGet::Response>("NpcList",
                                          {
                                              {R"({"NpcList": [{"user_id": "12", "map_id": 3004}]})", true},
                                              {R"({"NpcList": [{"user_id": "12", "cordeSet": "?"}]})", false},
                                              {R"({"NpcList": [{"user_id": [], "map_id": 3004}]})", false},
                                          });
}

/// A key that holds no list has no rows to judge: its presence is checked elsewhere.
TEST(AnswerRowsTest, KeyThatIsNoListPasses) {
    ExpectRows<NWBoardItemEffect::Response>("BlockWay", {{R"({"BlockWay": -1})", true}});
}

} // namespace
