#include "engine/ui/graphics/Text.h"
#include "missions/windows/MissionDisplayParts.h"
#include "tests/data/user/UserDataTest.h"

namespace {

using MissionRowTest = UserDataTest;
using Kind = MissionDefs::TargetKind;

// A row of the list is shown again for other missions as the list scrolls. A mission whose task neither the target
// texts nor the wording of its kind tell shows no task, rather than the one of the mission that the row showed before.
TEST_F(MissionRowTest, AMissionWithoutWordsForItsTaskShowsNone) {
    const Ref<Text> task = Object::Create("task")->Add<Text>();
    const MissonInfomation row{.Detail = task};
    for (const Kind kind : {Kind::None, Kind::Stop, Kind::Custom, Kind::BuildRare3, Kind::BuyRare2}) {
        task->SetText("前のミッションの目標");
        MasterData::MasterMissionData mission;
        mission.Id = 7999999;
        mission.TargetKind = kind;
        row.ShowTarget(mission, "");
        EXPECT_EQ(task->GetText(), "") << static_cast<int>(kind);
    }
}

} // namespace
