#pragma once

#include "data/defs/TutorialDefs.h"

/// What the decoration windows ask of the tutorial. Without a tutorial manager none is running.
namespace DecoTutorial {

bool IsRunning();
/// Tells the tutorial of a tap that it may be waiting for.
void ReportTap(TutorialDefs::TapTiming timing);
/// Plays the tutorial's step for this moment, when it has one.
void Play(TutorialDefs::TimingType timing);

} // namespace DecoTutorial
