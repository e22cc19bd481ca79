#include "server/http/Damage.h"
#include "server/core/Json.h"
#include "tests/server/ServerTest.h"

#include <gtest/gtest.h>
#include <set>

namespace server {
namespace {

constexpr auto Answer = R"({"Status": 0,
    "CrystalList": [{"crystal_id": 400001, "crystal_num": 7}, {"crystal_id": 400003, "crystal_num": 26}],
    "DecoList": [{"id": 1, "last_harvest_date": "2026-01-01 00:00:00", "level": 2}],
    "Ids": [4, 5],
    "User_info": {"apples_num": 60, "purrel_coins_num": 500}})";

// Each kind damages the answer the same way every time, and only where it says.
TEST(DamageTest, DamagesOnlyWhatItSays) {
    const Json whole = Json::parse(Answer);
    const struct {
        Fault::Damage damage;
        /// A null value: the key is gone; an empty record: the value is null.
        std::vector<std::pair<Json::json_pointer, Json>> changes;
    } cases[] = {
        {Fault::CountBelowZero,
         {{Json::json_pointer("/CrystalList/0/crystal_num"), -1}, {Json::json_pointer("/User_info/apples_num"), -1}}},
        {Fault::RowWithoutKey,
         {{Json::json_pointer("/CrystalList/0/crystal_num"), nullptr},
          {Json::json_pointer("/DecoList/0/last_harvest_date"), nullptr}}},
        {Fault::RecordLeftOut, {{Json::json_pointer("/User_info"), nullptr}}},
        {Fault::NullValue,
         {{Json::json_pointer("/CrystalList/0/crystal_num"), Json::object()},
          {Json::json_pointer("/DecoList/0/last_harvest_date"), Json::object()},
          {Json::json_pointer("/User_info/apples_num"), Json::object()}}},
        {Fault::NumberAsText,
         {{Json::json_pointer("/CrystalList/0/crystal_num"), "7"},
          {Json::json_pointer("/DecoList/0/level"), "2"},
          {Json::json_pointer("/User_info/apples_num"), "60"}}},
    };
    for (const auto& each : cases) {
        Json expected = whole;
        for (const auto& [place, value] : each.changes) {
            if (value.is_null()) {
                expected[place.parent_pointer()].erase(place.back());
            } else if (value == Json::object()) {
                expected[place] = nullptr;
            } else {
                expected[place] = value;
            }
        }
        const std::string damaged = Damaged(whole.dump(), each.damage, 0);
        EXPECT_EQ(Json::parse(damaged), expected) << static_cast<int>(each.damage);
        EXPECT_EQ(Damaged(whole.dump(), each.damage, 0), damaged) << "the same every time";
    }
    EXPECT_EQ(Damaged("<html>", Fault::RowWithoutKey, 0), "<html>");
}

/// The rows of the list in which the damaged answer differs from the whole one.
std::vector<size_t> DamagedRows(const Json& whole, const Json& damaged) {
    std::vector<size_t> rows;
    for (size_t row = 0; row < whole["CrystalList"].size(); ++row) {
        if (whole["CrystalList"][row] != damaged["CrystalList"][row]) rows.push_back(row);
    }
    return rows;
}

// A call's answers damage one row at a time, the first one first, and a few of them reach the end of a long list as
// well as its start: a list sorted by id holds its newest rows there.
TEST(DamageTest, EachAnswerDamagesOneRowAndTheRowsTakeTurns) {
    Json whole = {{"CrystalList", Json::array()}};
    constexpr int Rows = 40;
    for (int row = 0; row < Rows; ++row) {
        whole["CrystalList"].push_back({{"crystal_id", 400001 + row}, {"crystal_num", row + 1}});
    }
    for (const Fault::Damage damage :
         {Fault::CountBelowZero, Fault::RowWithoutKey, Fault::NullValue, Fault::NumberAsText}) {
        std::set<size_t> hit;
        bool isEndReachedEarly = false;
        for (int round = 0; round < 2 * Rows; ++round) {
            const std::vector<size_t> rows = DamagedRows(whole, Json::parse(Damaged(whole.dump(), damage, round)));
            ASSERT_EQ(rows.size(), 1u) << static_cast<int>(damage) << " in round " << round;
            if (round == 0) EXPECT_EQ(rows.front(), 0u) << static_cast<int>(damage);
            if (round < Rows / 4 && rows.front() >= Rows - Rows / 8) isEndReachedEarly = true;
            hit.insert(rows.front());
        }
        EXPECT_EQ(hit.size(), static_cast<size_t>(Rows)) << static_cast<int>(damage) << ": every row has its turn";
        EXPECT_TRUE(isEndReachedEarly) << static_cast<int>(damage);
    }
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

// The rows take their turns by the answers of each call alone, and start again from the first with new faults.
TEST_F(DamagedCalls, EachCallMovesItsDamagedRowOnByItsOwnAnswers) {
    LogIn();
    for (const int mission : {7000001, 7000002, 7000003}) {
        Post("mission/register", {{"mission_id", mission}, {"base_value", 0}});
    }
    const Fault damage{.path = "mission/list", .kind = Fault::Kind::DamagedAnswer, .value = Fault::NullValue};
    m_Server.AddFault(damage);
    m_Server.AddFault({.path = "item/list", .kind = Fault::Kind::DamagedAnswer, .value = Fault::NullValue});
    EXPECT_EQ(DamagedMissionRow(), 0);
    Post("item/list");
    EXPECT_EQ(DamagedMissionRow(), 1);
    EXPECT_EQ(DamagedMissionRow(), 0);
    EXPECT_EQ(DamagedMissionRow(), 2);
    m_Server.ClearFaults();
    EXPECT_EQ(DamagedMissionRow(), -1);
    m_Server.AddFault(damage);
    EXPECT_EQ(DamagedMissionRow(), 0);
}

} // namespace
} // namespace server
