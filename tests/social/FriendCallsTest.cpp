/*
 * Checks how a profile answer from the server becomes the player profile that the game reads.
 * AnswerWith builds a complete answer for one player, and the tests vary its set numbers or take
 * parts away. ToPlayerProfile gives an empty result when it can't convert the answer.
 */
#include "social/FriendCalls.h"

#include <gtest/gtest.h>

namespace {

NWProfileAnswer AnswerWith(int wornSet, std::vector<std::string> setIds) {
    NWProfileAnswer answer;
    answer.User_info.push_back({.user_id = "7", .corde_set_id = wornSet});
    answer.Corde.push_back({.UserId = "7"});
    for (std::string& id : setIds)
        answer.Corde.front().CordeList.push_back({.SetId = std::move(id)});
    answer.goodEnable = true;
    answer.InteractionCount = 7;
    return answer;
}

TEST(FriendCalls, SetNumbersOfTheWireCountFromOneAndAreReadFromZero) {
    // Worn set 2 is read as 1 and set "4" as "3". A 0 stays 0 rather than becoming -1.
    const struct {
        int wornSet;
        std::string setId;
        int expectedWorn;
        std::string expectedSet;
    } cases[] = {{0, "0", 0, "0"}, {1, "1", 0, "0"}, {2, "4", 1, "3"}, {3, "3", 2, "2"}};
    for (const auto& each : cases) {
        const auto profile = ToPlayerProfile(AnswerWith(each.wornSet, {each.setId}));
        // Stops here on an empty result, which the lines below would otherwise dereference.
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->user_info.corde_set_id, each.expectedWorn);
        EXPECT_EQ(profile->corde_info.CordeList.front().SetId, each.expectedSet);
        EXPECT_TRUE(profile->good_Enable);
        EXPECT_EQ(profile->InterractionCount, 7);
    }
}

TEST(FriendCalls, AnAnswerWithoutPlayerOutfitOrReadableSetCountsAsFailed) {
    NWProfileAnswer noPlayer = AnswerWith(1, {"1"});
    noPlayer.User_info.clear();
    NWProfileAnswer noOutfit = AnswerWith(1, {"1"});
    noOutfit.Corde.clear();
    EXPECT_FALSE(ToPlayerProfile(noPlayer));
    EXPECT_FALSE(ToPlayerProfile(noOutfit));
    EXPECT_FALSE(ToPlayerProfile(AnswerWith(1, {"one"})));
    // An outfit entry with no sets in it still converts; only a missing entry or an unreadable
    // number fails.
    EXPECT_TRUE(ToPlayerProfile(AnswerWith(1, {})));
}

} // namespace
