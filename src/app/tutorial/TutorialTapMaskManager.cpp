#include "app/tutorial/TutorialTapMaskManager.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(TutorialTapMaskManager, Component) {}

bool TutorialTapMaskManager::IsDead() const {
    NotBuilt("TutorialTapMaskManager::IsDead");
    return false;
}

void TutorialTapMaskManager::SetActive(bool) {
    NotBuilt("TutorialTapMaskManager::SetActive");
}

void TutorialTapMaskManager::DisableTapAll() {
    NotBuilt("TutorialTapMaskManager::DisableTapAll");
}

void TutorialTapMaskManager::SetActiveMask(bool) {
    NotBuilt("TutorialTapMaskManager::SetActiveMask");
}
