#include "server/core/Json.h"
#include "server/http/DamageWalk.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>

namespace server {
namespace {

constexpr auto Answer = R"({"Status": 0, "DataVersion": 3,
    "CrystalList": [{"crystal_id": 400001, "crystal_num": 7}, {"crystal_id": 400003, "crystal_num": 26}],
    "EventDetail": {"event_id": 800001, "name": "moon", "Reward": {"item_id": 5, "rate": 0.5}},
    "Ids": [4, 5],
    "User_info": {"apples_num": 60, "last_date": "2026-01-01 00:00:00"}})";

/// A place such as "CrystalList[1].crystal_id" without its rows: "CrystalList.crystal_id"; a number of a list of plain
/// numbers, such as "Ids[1]", keeps the mark of the list: "Ids[]".
std::string PathOf(const std::string& place) {
    const std::string numbers = std::regex_replace(place, std::regex(R"(\[[0-9]+\]$)"), "[]");
    return std::regex_replace(numbers, std::regex(R"(\[[0-9]+\])"), "");
}

// The first answer takes each kind's first path in the order of the names, at the list's first row, and nothing else.
TEST(DamageTest, TheFirstAnswerDamagesTheFirstPathOfItsKindAndNothingElse) {
    const Json whole = Json::parse(Answer);
    const struct {
        Fault::Damage damage;
        std::string place;
        Json::json_pointer pointer;
        /// Nothing: the key is gone.
        std::optional<Json> value;
    } cases[] = {
        {Fault::CountBelowZero, "CrystalList[0].crystal_id", Json::json_pointer("/CrystalList/0/crystal_id"), -1},
        {Fault::RowWithoutKey, "CrystalList[0].crystal_id", Json::json_pointer("/CrystalList/0/crystal_id"),
         std::nullopt},
        {Fault::RecordLeftOut, "CrystalList", Json::json_pointer("/CrystalList"), std::nullopt},
        {Fault::NullValue, "CrystalList", Json::json_pointer("/CrystalList"), Json()},
        {Fault::NumberAsText, "CrystalList[0].crystal_id", Json::json_pointer("/CrystalList/0/crystal_id"), "400001"},
        {Fault::TextAsNumber, "EventDetail.name", Json::json_pointer("/EventDetail/name"), 0},
    };
    for (const auto& each : cases) {
        DamageWalk walk(each.damage, "");
        const DamageWalk::Damaged damaged = walk.Damage(Answer);
        EXPECT_EQ(damaged.place, each.place) << static_cast<int>(each.damage);
        Json expected = whole;
        if (each.value) {
            expected[each.pointer] = *each.value;
        } else {
            expected[each.pointer.parent_pointer()].erase(each.pointer.back());
        }
        EXPECT_EQ(Json::parse(damaged.body), expected) << static_cast<int>(each.damage);
    }
    DamageWalk walk(Fault::RowWithoutKey, "");
    EXPECT_EQ(walk.Damage("<html>").body, "<html>");
}

// Over as many answers as there are paths, each path of the kind is damaged once, ids, records and their keys
// included, and the envelope never; then the walk starts over.
TEST(DamageTest, TheDamageWalksEveryPathOfItsKindOnce) {
    const struct {
        Fault::Damage damage;
        std::set<std::string> paths;
    } cases[] = {
        {Fault::CountBelowZero,
         {"CrystalList.crystal_id", "CrystalList.crystal_num", "EventDetail.Reward.item_id", "EventDetail.event_id",
          "Ids[]", "User_info.apples_num"}},
        {Fault::RowWithoutKey,
         {"CrystalList.crystal_id", "CrystalList.crystal_num", "EventDetail.Reward.item_id", "EventDetail.Reward.rate",
          "EventDetail.event_id", "EventDetail.name", "Ids", "User_info.apples_num", "User_info.last_date"}},
        {Fault::RecordLeftOut, {"CrystalList", "EventDetail", "EventDetail.Reward", "User_info"}},
        {Fault::NullValue,
         {"CrystalList", "CrystalList.crystal_id", "CrystalList.crystal_num", "EventDetail", "EventDetail.Reward",
          "EventDetail.Reward.item_id", "EventDetail.Reward.rate", "EventDetail.event_id", "EventDetail.name", "Ids",
          "Ids[]", "User_info", "User_info.apples_num", "User_info.last_date"}},
        {Fault::NumberAsText,
         {"CrystalList.crystal_id", "CrystalList.crystal_num", "EventDetail.Reward.item_id", "EventDetail.Reward.rate",
          "EventDetail.event_id", "Ids[]", "User_info.apples_num"}},
        {Fault::TextAsNumber, {"EventDetail.name", "User_info.last_date"}},
    };
    const Json whole = Json::parse(Answer);
    for (const auto& each : cases) {
        DamageWalk walk(each.damage, "");
        std::multiset<std::string> struck;
        for (size_t answer = 0; answer < each.paths.size(); ++answer) {
            const DamageWalk::Damaged damaged = walk.Damage(Answer);
            EXPECT_EQ(Json::diff(whole, Json::parse(damaged.body)).size(), 1u) << damaged.place;
            struck.insert(PathOf(damaged.place));
        }
        EXPECT_EQ(std::set<std::string>(struck.begin(), struck.end()), each.paths) << static_cast<int>(each.damage);
        EXPECT_EQ(struck.size(), each.paths.size()) << "each once";
        EXPECT_EQ(walk.Coverage().paths, each.paths);
        EXPECT_EQ(walk.Coverage().damaged, each.paths);
        EXPECT_EQ(PathOf(walk.Damage(Answer).place), *each.paths.begin()) << "it starts over";
    }
}

// A path that a later answer brings is damaged before the walk comes back to one that it has damaged, and the
// coverage counts the paths of every answer.
TEST(DamageTest, APathThatComesLaterTakesItsTurnBeforeTheOthersAgain) {
    DamageWalk walk(Fault::NullValue, "");
    const std::string small = R"({"User_info": {"apples_num": 60}})";
    const std::string large = R"({"User_info": {"apples_num": 60, "coins_num": 5}})";
    EXPECT_EQ(walk.Damage(small).place, "User_info");
    EXPECT_EQ(walk.Damage(small).place, "User_info.apples_num");
    EXPECT_EQ(walk.Damage(large).place, "User_info.coins_num");
    EXPECT_EQ(walk.Damage(large).place, "User_info");
    EXPECT_EQ(walk.Coverage().paths.size(), 3u);
    EXPECT_EQ(walk.Coverage().damaged.size(), 3u);
}

// A path that only some answers bring, as a region's opening does to a mission's reward, is struck while such an answer
// is at hand, before one that comes with every answer.
TEST(DamageTest, APathThatFewAnswersBringIsStruckFirst) {
    DamageWalk walk(Fault::NullValue, "");
    const std::string common = R"({"Reward": {"count": 1}})";
    const std::string rare = R"({"Reward": {"count": 1}, "Zone": 2})";
    EXPECT_EQ(walk.Damage(common).place, "Reward");
    EXPECT_EQ(walk.Damage(rare).place, "Zone");
    EXPECT_EQ(walk.Damage(common).place, "Reward.count");
}

// A field named by its path, or by the key that ends it, is the only one damaged, in every list and record it ends.
TEST(DamageTest, ANamedFieldIsTheOnlyOneDamaged) {
    const struct {
        std::string field;
        std::vector<std::string> places;
    } cases[] = {
        {"EventDetail.event_id", {"EventDetail.event_id", "EventDetail.event_id"}},
        {"crystal_num", {"CrystalList[0].crystal_num", "CrystalList[1].crystal_num"}},
        {"item_id", {"EventDetail.Reward.item_id", "EventDetail.Reward.item_id"}},
        {"no_such_key", {"", ""}},
    };
    for (const auto& each : cases) {
        DamageWalk walk(Fault::NullValue, each.field);
        std::vector<std::string> places;
        for (size_t answer = 0; answer < each.places.size(); ++answer) {
            places.push_back(walk.Damage(Answer).place);
        }
        EXPECT_EQ(places, each.places) << each.field;
    }
}

// A number of a list of plain numbers, as a friend's outfit, is damaged in place, each number in its turn, in every
// kind that can make a number wrong; none leaves it out, which a reader could not tell from a number never sent.
TEST(DamageTest, TheNumbersOfAListAreDamagedInPlace) {
    const std::string answer = R"({"FriendList": [{"cordeSet": [300001, 300002]}]})";
    const struct {
        Fault::Damage damage;
        Json first;
    } cases[] = {
        {Fault::CountBelowZero, -1},
        {Fault::NullValue, nullptr},
        {Fault::NumberAsText, "300001"},
    };
    for (const auto& each : cases) {
        DamageWalk walk(each.damage, "cordeSet[]");
        const DamageWalk::Damaged first = walk.Damage(answer);
        EXPECT_EQ(first.place, "FriendList[0].cordeSet[0]") << static_cast<int>(each.damage);
        EXPECT_EQ(Json::parse(first.body)["FriendList"][0]["cordeSet"], Json::array({each.first, 300002}));
        EXPECT_EQ(walk.Damage(answer).place, "FriendList[0].cordeSet[1]") << "the next number";
    }
    for (const Fault::Damage missing : {Fault::RowWithoutKey, Fault::RecordLeftOut}) {
        DamageWalk walk(missing, "cordeSet[]");
        EXPECT_EQ(walk.Damage(answer).place, "") << static_cast<int>(missing);
    }
}

// A text where a number is due is the number that it spells, or else 0; a fraction is sent as its text.
TEST(DamageTest, AWrongTypeKeepsWhatTheValueSpells) {
    const struct {
        Fault::Damage damage;
        Json value;
        Json sent;
    } cases[] = {
        {Fault::TextAsNumber, "7", 7}, {Fault::TextAsNumber, "-3", -3}, {Fault::TextAsNumber, "2026-01-01 00:00:00", 0},
        {Fault::TextAsNumber, "", 0},  {Fault::NumberAsText, 7, "7"},   {Fault::NumberAsText, 0.5, "0.5"},
    };
    for (const auto& each : cases) {
        DamageWalk walk(each.damage, "");
        const Json answer = {{"Record", {{"field", each.value}}}};
        EXPECT_EQ(Json::parse(walk.Damage(answer.dump()).body)["Record"]["field"], each.sent) << each.value;
    }
}

/// The rows of the list in which the damaged answer differs from the whole one.
std::vector<size_t> DamagedRows(const Json& whole, const Json& damaged) {
    std::vector<size_t> rows;
    for (size_t row = 0; row < whole["CrystalList"].size(); ++row) {
        if (whole["CrystalList"][row] != damaged["CrystalList"][row]) rows.push_back(row);
    }
    return rows;
}

// Each time a path is struck its row moves on, the first one first, and a few strikes reach the end of a long list as
// well as its start: a list sorted by id holds its newest rows there.
TEST(DamageTest, EachStrikeOfAPathMovesOnToAnotherRow) {
    Json whole = {{"CrystalList", Json::array()}};
    constexpr int Rows = 40;
    for (int row = 0; row < Rows; ++row) {
        whole["CrystalList"].push_back({{"crystal_id", 400001 + row}, {"crystal_num", row + 1}});
    }
    for (const Fault::Damage damage :
         {Fault::CountBelowZero, Fault::RowWithoutKey, Fault::NullValue, Fault::NumberAsText}) {
        DamageWalk walk(damage, "crystal_num");
        std::set<size_t> hit;
        bool isEndReachedEarly = false;
        for (int strike = 0; strike < 2 * Rows; ++strike) {
            const std::vector<size_t> rows = DamagedRows(whole, Json::parse(walk.Damage(whole.dump()).body));
            ASSERT_EQ(rows.size(), 1u) << static_cast<int>(damage) << " in strike " << strike;
            if (strike == 0) EXPECT_EQ(rows.front(), 0u) << static_cast<int>(damage);
            if (strike < Rows / 4 && rows.front() >= Rows - Rows / 8) isEndReachedEarly = true;
            hit.insert(rows.front());
        }
        EXPECT_EQ(hit.size(), static_cast<size_t>(Rows)) << static_cast<int>(damage) << ": every row has its turn";
        EXPECT_TRUE(isEndReachedEarly) << static_cast<int>(damage);
    }
}

// A row that lacks the field, or holds it as null already, is passed over for one that can take the damage.
TEST(DamageTest, ARowWithoutTheFieldIsPassedOver) {
    const std::string answer = R"({"List": [{"id": 1}, {"id": 2, "text": null}, {"id": 3, "text": "c"}]})";
    DamageWalk walk(Fault::NullValue, "text");
    EXPECT_EQ(walk.Damage(answer).place, "List[2].text");
    EXPECT_EQ(walk.Damage(answer).place, "List[2].text");
}

class DamagedCalls : public ServerTest {
protected:
    /// The row of the mission list whose registration time the damage took.
    int DamagedMissionRow() {
        const Json list = Post("mission/list").at("MissionList");
        for (size_t row = 0; row < list.size(); ++row) {
            if (list[row]["reg_time"].is_null()) return static_cast<int>(row);
        }
        return -1;
    }
};

// The rows take their turns by the answers of each call alone, and start again from the first with new faults; the
// server tells which paths of the call's answers the damage reached.
TEST_F(DamagedCalls, EachCallMovesItsDamagedRowOnByItsOwnAnswers) {
    LogIn();
    for (const int mission : {7000001, 7000002, 7000003}) {
        Post("mission/register", {{"mission_id", mission}, {"base_value", 0}});
    }
    const Fault damage{
        .path = "mission/list", .kind = Fault::Kind::DamagedAnswer, .value = Fault::NullValue, .field = "reg_time"};
    m_Server.AddFault(damage);
    m_Server.AddFault(
        {.path = "item/list", .kind = Fault::Kind::DamagedAnswer, .value = Fault::NullValue, .field = "reg_time"});
    EXPECT_EQ(DamagedMissionRow(), 0);
    Post("item/list");
    EXPECT_EQ(DamagedMissionRow(), 1);
    EXPECT_EQ(DamagedMissionRow(), 0);
    EXPECT_EQ(DamagedMissionRow(), 2);
    EXPECT_THAT(m_Server.TakeDamagedPlaces(),
                testing::ElementsAre("mission/list MissionList[0].reg_time", "mission/list MissionList[1].reg_time",
                                     "mission/list MissionList[0].reg_time", "mission/list MissionList[2].reg_time"));
    const DamageCoverage coverage = m_Server.DamageCoverageOf("mission/list");
    EXPECT_EQ(coverage.damaged, std::set<std::string>{"MissionList.reg_time"});
    EXPECT_TRUE(coverage.paths.contains("MissionList.current_value"));
    EXPECT_EQ(coverage.answers, 4) << "the answers of this call alone";
    m_Server.ClearFaults();
    EXPECT_EQ(DamagedMissionRow(), -1);
    EXPECT_TRUE(m_Server.DamageCoverageOf("mission/list").paths.empty());
    m_Server.AddFault(damage);
    EXPECT_EQ(DamagedMissionRow(), 0);
}

} // namespace
} // namespace server
