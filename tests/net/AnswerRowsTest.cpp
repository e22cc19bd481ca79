#include "board/chance/ChanceCalls.h"
#include "board/items/BoardItemCalls.h"
#include "board/pieces/FriendListCalls.h"
#include "board/turn/calls/NetworkRequestTurnEnd.h"
#include "deco/DecoListCalls.h"
#include "deco/SaleCalls.h"
#include "deco/menus/DecoLevelUpCalls.h"
#include "events/limited/LimitedEventCalls.h"
#include "missions/MissionCalls.h"
#include "outfits/CordeCalls.h"
#include "shops/ShopCalls.h"
#include "shops/gacha/GachaCalls.h"
#include "shops/recycle/RecyclingShopCalls.h"
#include "tests/data/user/UserDataTest.h"

#include <fmt/ranges.h>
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

/// Each of ROWS, given in the list KEY before GOOD, is left out, and GOOD is taken.
template <class Response>
void ExpectEachLeftOutBefore(std::string_view key, const char* good, std::initializer_list<const char*> rows) {
    const std::string goodOnly = fmt::format("[{}]", good);
    for (const char* row : rows) {
        const std::string answer = fmt::format(R"({{"{}": [{}, {}]}})", key, row, good);
        ExpectRows<Response>(key, {{answer.c_str(), goodOnly.c_str()}});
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
        R"({"item_id": -1, "item_num": 3})",
        R"({"item_id": "-7", "item_num": 3})",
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
        {R"({"ItemList": [{"item_id": 0, "item_num": 2}]})", R"([{"item_id": 0, "item_num": 2}])"},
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

/// Every list of plain numbers that an answer carries is a list of ids (outfit parts, cities, cells, decorations,
/// advert spots): a number below zero names nothing, as an id below zero in a row names nothing, and is left out with
/// an item of another type, so that the list counts as shortened and its handler keeps what the device holds.
TEST(AnswerRowsTest, ListOfNumbersLeavesOutWhatNamesNothing) {
    ExpectRows<NWCordeListGet::Response>("HavingCorde", {
                                                            {R"({"HavingCorde": [101, 205]})", "[101, 205]"},
                                                            {R"({"HavingCorde": [101, -1]})", "[101]"},
                                                            {R"({"HavingCorde": ["-3", 101]})", "[101]"},
                                                            {R"({"HavingCorde": [0, 101]})", "[0, 101]"},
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

/// A record in an answer that names its id by a key is no word on what it names when that id cannot be read: it is
/// read as an absent one is. Its other fields take their defaults where they cannot be read.
TEST(AnswerRowsTest, RecordWhoseIdCannotBeReadIsAbsent) {
    const struct {
        const char* json;
        const char* taken; ///< Empty: read as absent.
    } cases[] = {
        {R"({"EventDetail": {"event_id": 800001, "event_detail_id": 3}})",
         R"({"event_id": 800001, "event_detail_id": 3})"},
        {R"({"EventDetail": {"event_id": "800001"}})", R"({"event_id": "800001"})"},
        {R"({"EventDetail": {"event_id": 0}})", R"({"event_id": 0})"},
        {R"({"EventDetail": {"event_id": 800001, "event_detail_id": null}})",
         R"({"event_id": 800001, "event_detail_id": 0})"},
        {R"({"EventDetail": {"event_id": null, "event_detail_id": 3}})", ""},
        {R"({"EventDetail": {"event_id": -1, "event_detail_id": 3}})", ""},
        {R"({"EventDetail": {"event_id": "?", "event_detail_id": 3}})", ""},
        {R"({"EventDetail": {"event_id": {}, "event_detail_id": 3}})", ""},
        {R"({"EventDetail": {}})", ""},
        {R"({"EventDetail": "?"})", ""},
    };
    for (const auto& [json, taken] : cases) {
        auto answer = engine::Value::Parse(json);
        ASSERT_TRUE(answer) << json;
        TakeReadableRows<NWLimitedEventGet::Response>(*answer, "test");
        const engine::Value* const read = answer->Find("EventDetail");
        if (*taken == '\0') {
            EXPECT_FALSE(read) << json << " gave " << answer->Dump();
        } else {
            ASSERT_TRUE(read) << json;
            EXPECT_EQ(*read, *engine::Value::Parse(taken)) << json << " gave " << read->Dump();
        }
    }
}

using AnswerRowsOfHeldMissions = UserDataTest;

/// A key missing from a mission's row is a field that cannot be read: the row keeps what the device holds of that
/// mission. Where the device holds nothing of it, the row waits for a readable list, since its defaults would be
/// counted and sent as the mission's progress.
TEST_F(AnswerRowsOfHeldMissions, ARowWithoutAKeyKeepsWhatIsHeldOrWaits) {
    constexpr int Held = 7400001;
    constexpr int NotHeld = 7400002;
    MyMissions().RestoreUserMissionsData(Held, true, true, 3, 1, "2026-01-01 00:00:00", false, false);
    const auto row = [](int id, std::string_view left) {
        std::string text =
            fmt::format(R"({{"mission_id": {}, "achieved": 1, "base_value": 1, )"
                        R"("reg_time": "2026-01-01 00:00:00", "indicate_new": 0, "indicate_notice": 0{}}})",
                        id, left);
        return text;
    };
    const std::string whole = row(Held, R"(, "rewarded": 1, "current_value": 3)");
    const std::string lacking = row(Held, "");
    const std::string lackingNotHeld = row(NotHeld, "");
    const std::string wholeNotHeld = row(NotHeld, R"(, "rewarded": 0, "current_value": 0)");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {whole, whole},
        {lacking, whole},
        {lackingNotHeld, ""},
        {row(NotHeld, R"(, "rewarded": 0, "current_value": null)"), ""},
        {wholeNotHeld, wholeNotHeld},
    };
    for (const auto& [given, taken] : cases) {
        const std::string answer = fmt::format(R"({{"MissionList": [{}]}})", given);
        const std::string list = taken.empty() ? "[]" : fmt::format("[{}]", taken);
        ExpectRows<MissionListResponse>("MissionList", {{answer.c_str(), list.c_str()}});
    }
}

/// A row of what a shop sells is no word on its price unless the whole of it can be read: taken from defaults, an
/// item would be offered at no price, or for fewer crystals than the server takes for it. It waits for a readable
/// lineup; the other rows are offered.
TEST(AnswerRowsTest, AnOfferWhosePriceCannotBeReadIsLeftOut) {
    // An offer of item ID at PRICE (a key and its value), for the crystals NEEDS.
    const auto offer = [](int id, std::string_view price, std::string_view needs) {
        return fmt::format(R"({{"shop_item_id": {}, "category": 1, "pay_type": 1, {}"have_extra_price": 0,
            "pay_type_ex": 0, "pay_value_ex": 0, "unlock_rank": 0, "sale_limit": 0, "buy_count": 0, "limited_time": 0,
            "need_crystal_list": [{}]}})",
                           id, price, needs);
    };
    const std::string good = offer(9, R"("pay_value": 300, )", R"({"crystal_id": 400003, "crystal_num": 1})");
    const std::string goodOnly = fmt::format("[{}]", good);
    const std::vector<std::string> unreadable = {
        offer(8, R"("pay_value": null, )", ""),
        offer(8, "", ""),
        offer(8, R"("pay_value": 300, )", R"({"crystal_id": null, "crystal_num": 2})"),
        offer(8, R"("pay_value": 300, )", R"({"crystal_id": 400003})"),
        offer(8, R"("pay_value": -1, )", ""),
        offer(8, R"("pay_value": "-1", )", ""),
        offer(8, R"("pay_value": 300, )", R"({"crystal_id": 400003, "crystal_num": -1})"),
        offer(8, R"("pay_value": 300, )", R"({"crystal_id": -1, "crystal_num": 2})"),
        offer(-1, R"("pay_value": 300, )", ""),
    };
    ExpectRows<NWShopLineup::Response>("Lineup",
                                       {{fmt::format(R"({{"Lineup": [{}]}})", good).c_str(), goodOnly.c_str()}});
    for (const std::string& row : unreadable) {
        const std::string answer = fmt::format(R"({{"Lineup": [{}, {}]}})", row, good);
        ExpectRows<NWShopLineup::Response>("Lineup", {{answer.c_str(), goodOnly.c_str()}});
    }
}

/// A list that an answer may leave out is taken row by row once it is there, as any list: a trade that cannot say
/// which crystals it takes is left out, and the others are offered. Left out, the list stays absent.
TEST(AnswerRowsTest, AListThatMayBeAbsentIsTakenRowByRow) {
    const auto trade = [](int id, std::string_view needs) {
        return fmt::format(R"({{"lineup_column_id": {0}, "recycle_id": {0}, "trade_count": 0, "crystal_id": 410002,
            "crystal_num": 1, "pay_type": 0, "pay_value": 100, "limit_num": 1, {1}}})",
                           id, needs);
    };
    const std::string good = trade(2, R"("need_crystal_list": [{"crystal_id": 400003, "crystal_num": 2}])");
    const std::string goodOnly = fmt::format("[{}]", good);
    const std::vector<std::string> unreadable = {
        trade(1, R"("need_crystal_list": [{"crystal_id": null, "crystal_num": 2}])"),
        trade(1, R"("need_crystal_list": [{"crystal_num": 2}])"),
        trade(1, R"("need_crystal_list": [{"crystal_id": -1, "crystal_num": 2}])"),
        trade(1, R"("need_crystal_list": [{"crystal_id": 400003, "crystal_num": -1}])"),
        trade(1, R"("need_crystal_list": null)"),
        trade(1, R"("other": 0)"),
    };
    for (const std::string& row : unreadable) {
        const std::string answer = fmt::format(R"({{"Lineup": [{}, {}]}})", row, good);
        ExpectRows<NWRecycleLineupGet::Response>("Lineup", {{answer.c_str(), goodOnly.c_str()}});
    }
    auto absent = engine::Value::Parse(R"({"ShuffleCount": 3})");
    TakeReadableRows<NWRecycleLineupGet::Response>(*absent, "test");
    EXPECT_FALSE(absent->Find("Lineup"));
}

/// The index that an answer gives into its own list names a row as the list is taken: past the rows left out before
/// it, it moves down; where it names no row that is taken, it is removed, and reads as no index.
TEST(AnswerRowsTest, AnIndexIntoTheAnswersOwnListNamesARowThatIsTaken) {
    constexpr auto Card = R"({"effect_type": 4, "item_id": 400005, "item_num": 2})";
    constexpr auto Unreadable = R"({"effect_type": -1, "item_id": 400005, "item_num": 5})";
    const struct {
        std::string hitKey;
        std::vector<const char*> cards;
        std::optional<int> taken; ///< Nothing: removed.
    } cases[] = {
        {"1", {Card, Card, Card}, 1},
        {R"("2")", {Card, Card, Card}, 2},
        {"-1", {Card, Card, Card}, std::nullopt},
        {"3", {Card, Card, Card}, std::nullopt},
        {"0.5", {Card, Card, Card}, std::nullopt},
        {"null", {Card, Card, Card}, std::nullopt},
        {"2", {Unreadable, Card, Card}, 1},
        {"0", {Unreadable, Card, Card}, std::nullopt},
        {"0", {}, std::nullopt},
    };
    for (const auto& each : cases) {
        const std::string json =
            fmt::format(R"({{"Hit_key": {}, "Card_list": [{}]}})", each.hitKey, fmt::join(each.cards, ", "));
        auto answer = engine::Value::Parse(json);
        ASSERT_TRUE(answer) << json;
        TakeReadableRows<NWLuckey::Response>(*answer, "test");
        const engine::Value* const taken = answer->Find("Hit_key");
        if (each.taken) {
            ASSERT_TRUE(taken) << json;
            EXPECT_EQ(taken->AsInt(), *each.taken) << json;
        } else {
            EXPECT_FALSE(taken) << json << " gave " << answer->Dump();
        }
    }
}

/// A reward row that cannot say what it gives, or how many, is left out: from its defaults it would grant an item 0,
/// or a count below zero. A gacha's prize is left out where its kind, item or count cannot be read, and is shown as
/// not new where only that cannot be read.
TEST(AnswerRowsTest, ARewardThatCannotSayWhatItGivesIsLeftOut) {
    ExpectEachLeftOutBefore<NWMissionReward::Response>("Reward", R"({"category": 6, "item_id": 100024, "count": 1})",
                                                       {
                                                           R"({"category": 6, "item_id": null, "count": 1})",
                                                           R"({"category": 6, "count": 1})",
                                                           R"({"category": 6, "item_id": -1, "count": 1})",
                                                           R"({"category": 6, "item_id": "?", "count": 1})",
                                                           R"({"category": 6, "item_id": 100024, "count": -1})",
                                                           R"({"category": 6, "item_id": 100024})",
                                                           R"({"category": null, "item_id": 100024, "count": 1})",
                                                       });
    ExpectRows<NWMissionReward::Response>("Reward", {{R"({"Reward": [{"category": 1, "item_id": "0", "count": 200}]})",
                                                      R"([{"category": 1, "item_id": "0", "count": 200}])"}});

    ExpectEachLeftOutBefore<NWGachaPlay::Response>(
        "Reward", R"({"category": 5, "item_id": 400001, "count": 1, "is_new": 1})",
        {
            R"({"category": 5, "item_id": null, "count": 1, "is_new": 1})",
            R"({"category": 5, "count": 1, "is_new": 1})",
            R"({"category": 5, "item_id": -1, "count": 1, "is_new": 1})",
            R"({"category": 5, "item_id": 400001, "count": -1, "is_new": 1})",
        });
    ExpectRows<NWGachaPlay::Response>(
        "Reward", {{R"({"Reward": [{"category": 5, "item_id": 400001, "count": 1, "is_new": null}]})",
                    R"([{"category": 5, "item_id": 400001, "count": 1, "is_new": 0}])"}});
}

/// An effect's row says who caused it and how many turns it has left. Where one of them cannot be read and the device
/// holds nothing of that effect, the row is left out: 0 turns would end it, and user 0 would make it the game's. Turns
/// below zero are an effect without end, and are read; a user below zero is nobody.
TEST(AnswerRowsTest, AnEffectRowThatCannotBeReadWholeWaitsWhereNothingIsHeld) {
    constexpr auto Endless = R"({"use_type": 0, "item_id": 100107, "remained_turn": -1})";
    const std::initializer_list<const char*> unread = {
        R"({"use_type": 2, "item_id": 100102, "remained_turn": null})",
        R"({"use_type": 2, "item_id": 100102})",
        R"({"use_type": 2, "item_id": 100102, "remained_turn": "?"})",
        R"({"use_type": null, "item_id": 100102, "remained_turn": 3})",
        R"({"item_id": 100102, "remained_turn": 3})",
        R"({"use_type": -1, "item_id": 100102, "remained_turn": 3})",
    };
    ExpectEachLeftOutBefore<NWTurnEnd::Response>("Effect_info", Endless, unread);
    ExpectEachLeftOutBefore<NWBoardItemEffect::Response>("Effect_info", Endless, unread);
}

struct KeptCase {
    const char* value; ///< The key's value in the answer; nullptr leaves the key out.
    const char* taken; ///< Its value as it is taken; nullptr where it is removed, and so read as absent.
    bool isRead;       ///< False where it says nothing of what the device holds.
};

/// Takes the kept KEY of answers of TRANSPORT as each case gives it.
template <class Transport>
void ExpectKept(std::string_view key, std::initializer_list<KeptCase> cases) {
    for (const KeptCase& given : cases) {
        const std::string json = given.value ? fmt::format(R"({{"{}": {}}})", key, given.value) : std::string("{}");
        auto answer = engine::Value::Parse(json);
        ASSERT_TRUE(answer) << json;
        AnswerRowsTaken rows;
        TakeUnreadKeptKeys<typename Transport::Response>(*answer, "test", Transport::Kept, rows);
        EXPECT_EQ(std::ranges::count(rows.shortened, key), given.isRead ? 0 : 1) << json;
        const engine::Value* const taken = answer->Find(key);
        if (!given.taken) {
            EXPECT_FALSE(taken) << json << " gave " << answer->Dump();
            continue;
        }
        ASSERT_TRUE(taken) << json;
        EXPECT_EQ(*taken, *engine::Value::Parse(given.taken)) << json << " gave " << taken->Dump();
    }
}

/// A key of the answer of which the device holds a copy says nothing of it where it cannot be read: a number below
/// zero, a record with a key gone or with a value that cannot be read, included. A key that may be absent is then
/// removed; any other takes its empty value, and is noted, so that the handler keeps what the device holds.
TEST(AnswerRowsTest, AKeptKeyThatCannotBeReadSaysNothingOfWhatIsHeld) {
    ExpectKept<NWBoardItemEffect>("BlockWay", {
                                                  {"107128", "107128", true},
                                                  {"0", "0", true},
                                                  {R"("107128")", R"("107128")", true},
                                                  {"-1", "0", false},
                                                  {R"("-1")", "0", false},
                                                  {"null", "0", false},
                                                  {R"("?")", "0", false},
                                                  {"[]", "0", false},
                                                  {nullptr, "0", false},
                                              });
    ExpectKept<NWLimitedEventGet>("Point", {
                                               {"120", "120", true},
                                               {"0", "0", true},
                                               {"-1", nullptr, false},
                                               {"null", nullptr, false},
                                               {R"("?")", nullptr, false},
                                               {nullptr, nullptr, false},
                                           });
    ExpectKept<NWDecoLevelUp>("Deco", {
                                          {R"({"id": 9, "level": 2})", R"({"id": 9, "level": 2})", true},
                                          {R"({"id": 9, "level": "2"})", R"({"id": 9, "level": "2"})", true},
                                          {R"({"id": 9, "level": null})", nullptr, false},
                                          {R"({"id": 9})", nullptr, false},
                                          {R"({"id": 9, "level": -1})", nullptr, false},
                                          {R"({"id": 9, "level": 1.5})", nullptr, false},
                                          {R"({"id": null, "level": 2})", nullptr, false},
                                          {R"({"level": 2})", nullptr, false},
                                          {"[]", nullptr, false},
                                      });
    ExpectKept<NWSaleCrystal>("CrystalNum", {
                                                {"2", "2", true},
                                                {"-1", nullptr, false},
                                                {R"("?")", nullptr, false},
                                            });
    ExpectKept<NWTurnEnd>("Effect_info", {
                                             {"[]", "[]", true},
                                             {"null", "[]", false},
                                             {"{}", "[]", false},
                                             {nullptr, "[]", false},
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
