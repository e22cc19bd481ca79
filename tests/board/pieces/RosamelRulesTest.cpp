#include "board/pieces/rival/RosamelRules.h"

#include "data/master/MasterDataManager.h"
#include "tests/support/Journey.h"

namespace {

using namespace RosamelRules;
using RosamelTalkTest = Journey;

TEST(RosamelRulesTest, ItsPaceAndItsPriceLevelOffHoweverLongItStays) {
    EXPECT_EQ(ChaseCells(0, 5), 1);
    EXPECT_EQ(ChaseCells(500, 99), 8);
    EXPECT_EQ(GetBadgeNumFromTurn(500, false), 5);
    EXPECT_EQ(GetBadgeNumFromTurn(500, true), 2);
    EXPECT_EQ(GetBadgeNumFromTurn(-1, false), 1);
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
