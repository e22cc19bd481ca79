#pragma once

#include "data/defs/GameDefs.h"
#include "data/defs/TutorialDefs.h"
#include "foundation/Engine.h"

class MultiImageSelector;

/// What the mission windows share.
namespace MissionWindowUtility {

/// False while the touch guard runs, and when a new day or new content leads to the title.
bool AcceptTap();

Routine TellStory(int missionId);
void PlayTutorial(TutorialDefs::TimingType timing);
/// True when the tutorial was waiting for this tap.
bool PassTapToTutorial(TutorialDefs::TapTiming tap);

void ShowRewardIcon(MultiImageSelector& icon, GameDefs::RewardItemType type, int id);

} // namespace MissionWindowUtility
