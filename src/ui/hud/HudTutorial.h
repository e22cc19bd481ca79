#pragma once

#include "data/defs/TutorialDefs.h"

/// What the HUD asks and tells the tutorial. In a scene without one, the tutorial counts as finished.
namespace HudTutorial {

bool IsUnfinished();
void ReportTap(TutorialDefs::TapTiming tap);
/// Plays the step that waits for this moment, if there is one.
void ReportMoment(TutorialDefs::TimingType timing);

} // namespace HudTutorial
