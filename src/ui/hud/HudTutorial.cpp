/*
 * Passes the HUD's questions and reports on to the tutorial manager, and answers false or does
 * nothing where there is none.
 */
#include "ui/hud/HudTutorial.h"

#include "app/tutorial/TutorialManager.h"

namespace HudTutorial {

bool IsUnfinished() {
    return TutorialManager::isExist() && TutorialManager::Instance()->IsNowEnableTutorial();
}

void ReportTap(TutorialDefs::TapTiming tap) {
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->CheckTapAndStopTutorial(tap);
}

bool WaitsForAnotherTap(TutorialDefs::TapTiming tap) {
    const auto& tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->IsNowEnableTutorial()) return false;
    // While a step waits for one tap, asking about that tap gives false and about another gives
    // true.
    return tutorial->IsWaitingForTap() && !tutorial->CheckTapTutorial(tap);
}

void ReportMoment(TutorialDefs::TimingType timing) {
    if (const auto& tutorial = TutorialManager::Instance()) tutorial->CheckAndPlayTutorial(timing, false);
}

} // namespace HudTutorial
