/*
 * Checks that a table taken from Tables is handed out once and then read again from its file. The
 * file and the replacement carry different ids, so a result shows which of the two it came from.
 */
#include "server/core/Tables.h"

#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace server {
namespace {

class ServerTablesTest : public testing::Test {
protected:
    // The file is written after `tables` has been built, so the tests count on tables being read
    // when first asked for.
    ServerTablesTest() {
        std::ofstream(folder.Path() / "master_city.json") << R"([{"Id": 1, "Name": "from the file"}])";
    }

    TemporaryFolder folder;
    Tables tables{folder.Path()};
};

TEST_F(ServerTablesTest, TakingATableHandsOverItsRowsAndForgetsThem) {
    tables.Replace("master_city", Json::parse(R"([{"Id": 2, "Name": "replaced"}])"));

    const Json taken = tables.Take("master_city");

    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["Name"], "replaced");
    // Asked again, the table is read from its file.
    EXPECT_EQ(tables.Find("master_city", 2), nullptr);
    ASSERT_NE(tables.Find("master_city", 1), nullptr);
    EXPECT_EQ(tables.Row("master_city", 1)["Name"], "from the file");
}

TEST_F(ServerTablesTest, TakingATableThatIsNotThereGivesNoRows) {
    EXPECT_EQ(tables.Take("master_nothing"), Json::array());
    EXPECT_EQ(tables.Take("master_city").size(), 1u);
}

} // namespace
} // namespace server
