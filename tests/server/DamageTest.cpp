#include "server/http/Damage.h"
#include "server/core/Json.h"

#include <gtest/gtest.h>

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
        const std::string damaged = Damaged(whole.dump(), each.damage);
        EXPECT_EQ(Json::parse(damaged), expected) << static_cast<int>(each.damage);
        EXPECT_EQ(Damaged(whole.dump(), each.damage), damaged) << "the same every time";
    }
    EXPECT_EQ(Damaged("<html>", Fault::RowWithoutKey), "<html>");
}

} // namespace
} // namespace server
