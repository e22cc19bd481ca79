#include "app/tutorial/TutorialManager.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(TutorialManager, Component) {}

int TutorialManager::NowPrevTutorialNumber() const {
    NotBuilt("TutorialManager::NowPrevTutorialNumber");
    return 0;
}

void TutorialManager::Initialize() {
    NotBuilt("TutorialManager::Initialize");
}

bool TutorialManager::IsNowEnableTutorial() const {
    NotBuilt("TutorialManager::IsNowEnableTutorial");
    return false;
}

bool TutorialManager::CheckAndPlayTutorial(TutorialDefs::TimingType, bool) {
    NotBuilt("TutorialManager::CheckAndPlayTutorial");
    return {};
}

bool TutorialManager::CheckTapAndStopTutorial(TutorialDefs::TapTiming) {
    NotBuilt("TutorialManager::CheckTapAndStopTutorial");
    return false;
}

bool TutorialManager::IsNowPlayTutorial() const {
    NotBuilt("TutorialManager::IsNowPlayTutorial");
    return {};
}

Routine TutorialManager::CheckOptionOnTutorialClose(TutorialDefs::Option) {
    NotBuilt("TutorialManager::CheckOptionOnTutorialClose");
    co_return;
}

bool TutorialManager::CheckTapTutorial(TutorialDefs::TapTiming) const {
    NotBuilt("TutorialManager::CheckTapTutorial");
    return false;
}
