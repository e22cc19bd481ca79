#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterTutorialData.h"
#include "tests/support/MasterData.h"

#include <gmock/gmock.h>

namespace {

// A step that follows another in its chain is played by that chain. Were it also due at a trigger point, the trigger
// could come while the chain plays it, as the placement's answer does after the put button, and a second run would
// play it again and count its save point twice.
TEST(TutorialSteps, AStepThatAChainPlaysHasNoTriggerPointOfItsOwn) {
    World world;
    LoadBuiltMasterData();
    std::vector<int> alsoTriggered;
    int steps = 0;
    for (int id = 1; id < TutorialDefs::TutorialEndNo; ++id) {
        const auto* step = Master().GetMasterTutorialData(id);
        if (!step) continue;
        ++steps;
        if (step->NextMasterID <= 0 || step->NextMasterID >= TutorialDefs::TutorialEndNo) continue;
        const auto* next = Master().GetMasterTutorialData(step->NextMasterID);
        if (next && next->Timing != TutorialDefs::TimingType::Non) alsoTriggered.push_back(next->Id);
    }
    EXPECT_GT(steps, 0);
    EXPECT_THAT(alsoTriggered, testing::IsEmpty());
}

} // namespace
