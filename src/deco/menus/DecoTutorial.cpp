/*
 * Forwards questions and events from the decoration windows to the tutorial singleton, testing its
 * instance on each call, so that reports and plays are dropped without one.
 */
#include "deco/menus/DecoTutorial.h"

#include "app/tutorial/TutorialManager.h"

namespace DecoTutorial {

bool IsRunning() {
    const auto& tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsNowEnableTutorial();
}

void ReportTap(TutorialDefs::TapTiming timing) {
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->CheckTapAndStopTutorial(timing);
}

void Play(TutorialDefs::TimingType timing) {
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->CheckAndPlayTutorial(timing, false);
}

} // namespace DecoTutorial
