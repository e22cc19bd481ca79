#include "app/tutorial/TutorialManager.h"

#include "foundation/NotBuilt.h"

int TutorialManager::NowPrevTutorialNumber() const {
    NotBuilt("TutorialManager::NowPrevTutorialNumber");
    return 0;
}
