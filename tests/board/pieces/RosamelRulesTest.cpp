/*
 * Checks the rival's numbers at their limits and the choice of its messages by how often it has
 * spoken. The last test looks up each chosen message in the real text table, so it needs a started
 * board.
 */
#include "board/pieces/rival/RosamelRules.h"

#include "data/master/MasterDataManager.h"
#include "tests/support/HostTest.h"
#include "tests/support/Journey.h"

namespace {

using namespace RosamelRules;
using RosamelTalkTest = Journey;
using RosamelTalkOrderTest = HostTest;

TEST(RosamelRulesTest, ItsPaceAndItsPriceLevelOffHoweverLongItStays) {
    EXPECT_EQ(ChaseCells(0, 5), 1);
    // Huge inputs show the ceilings: 8 cells, and 5 badges or 2 with the flag set. A turn of -1
    // still costs 1.
    EXPECT_EQ(ChaseCells(500, 99), 8);
    EXPECT_EQ(GetBadgeNumFromTurn(500, false), 5);
    EXPECT_EQ(GetBadgeNumFromTurn(500, true), 2);
    EXPECT_EQ(GetBadgeNumFromTurn(-1, false), 1);
}

TEST_F(RosamelTalkOrderTest, ItGreetsInOrderKeepsQuietSometimesAndThenGreetsEveryThirdTime) {
    // An entry of 0 means that it says nothing, and -1 accepts an id from the shared pool. From
    // count 10 on, the pool speaks at 10 and 13.
    const std::array expected = {430101, 430201, 430301, 430401, 430501, 0, 430701, 0, 0, 431001, -1, 0, 0, -1, 0};
    for (int count = 0; std::cmp_less(count, expected.size()); ++count) {
        const int id = SelectRosamelAppearMessageId(count);
        if (expected[count] >= 0) {
            EXPECT_EQ(id, expected[count]) << count;
        } else {
            EXPECT_THAT(RosamelAppearMessageOver10thIds, testing::Contains(id)) << count;
        }
    }
    EXPECT_EQ(SelectRosamelReturnMessageId(9), 411001);
    EXPECT_THAT(RosamelReturnMessageIds, testing::Contains(SelectRosamelReturnMessageId(10)));
    EXPECT_EQ(SelectRosamelBadgeMessageId(0), 420101);
}

TEST_F(RosamelTalkTest, EveryTalkThatItCanChooseHasWords) {
    StartOnBoard();
    for (int count = 0; count < 100; ++count) {
        for (const int id : {SelectRosamelAppearMessageId(count), SelectRosamelReturnMessageId(count),
                             SelectRosamelBadgeMessageId(count), SelectRosamelFarAwayMessageId()}) {
            EXPECT_TRUE(id == 0 || Master().GetTextExist(TextCategory::RosamelMessage, id)) << id;
        }
    }
}

} // namespace
