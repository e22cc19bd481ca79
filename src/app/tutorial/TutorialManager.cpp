#include "app/tutorial/TutorialManager.h"

#include "foundation/NotBuilt.h"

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
