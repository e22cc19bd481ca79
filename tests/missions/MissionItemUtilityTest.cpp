#include "missions/MissionItemUtility.h"

#include "data/master/records/MasterHappyPointData.h"
#include "foundation/DebugCommon.h"
#include "tests/data/user/UserDataTest.h"
#include "tests/support/FaultWatch.h"

#include <gmock/gmock.h>

namespace {

using MissionItemUtilityTest = UserDataTest;
using GameDefs::RewardItemType;

// Apples beyond the cap of the player's rank are not given, and the log of a development build says why; without a
// rank nothing is given. A player's build writes none of these lines.
TEST_F(MissionItemUtilityTest, ApplesBeyondTheCapAreHeldBackAndLogged) {
    SetTable<MasterData::MasterHappyPointData>("happypoint", {{.LowerLimit = 10, .AppleMax = 30}});
    UserProfileData& profile = MyProfile();
    const struct {
        int happyPoints;
        int apples;
        int held;
        const char* said;
    } cases[] = {
        {10, 5, 30, nullptr},
        {10, 6, 25, "Reached Apple Max : 30"},
        {9, 1, 25, "MasterHappyPointData.... error.: 9"},
    };
    for (const auto& [happyPoints, apples, held, said] : cases) {
        profile.m_Apple = 25;
        profile.m_HappyPoint[0] = happyPoints;
        const CollectedLines log;
        MissionItemUtility::SetReward({RewardItemType::Apple, 0, apples});
        EXPECT_EQ(profile.m_Apple, held) << apples << " apples at " << happyPoints << " points";
        if (said && DebugCommon::IsEnable()) {
            EXPECT_THAT(log.Lines(), testing::Contains(said));
        } else {
            EXPECT_THAT(log.Lines(), testing::IsEmpty());
        }
    }
}

} // namespace
