#pragma once

#include "data/defs/TutorialDefs.h"

/// What the HUD asks and tells the tutorial. In a scene without one, the tutorial counts as finished.
namespace HudTutorial {

bool IsUnfinished();
void ReportTap(TutorialDefs::TapTiming tap);
/// A step waits for the player to do something other than `tap`. The tap mask leaves some HUD buttons open beside a
/// large hole, as the board's during a placement; such a button would lead away from what the step waits for, where
/// no tap can lead back.
bool WaitsForAnotherTap(TutorialDefs::TapTiming tap);
/// Plays the step that waits for this moment, if there is one.
void ReportMoment(TutorialDefs::TimingType timing);

} // namespace HudTutorial
