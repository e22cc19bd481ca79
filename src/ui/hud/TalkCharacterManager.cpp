#include "ui/hud/TalkCharacterManager.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(TalkCharacterManager, Component) {}

bool TalkCharacterManager::IsAndroidBackButtonEnable() const {
    NotBuilt("TalkCharacterManager::IsAndroidBackButtonEnable");
    return false;
}

void TalkCharacterManager::ExecAndroidBackButton() {
    NotBuilt("TalkCharacterManager::ExecAndroidBackButton");
}

void TalkCharacterManager::Initialize() {
    NotBuilt("TalkCharacterManager::Initialize");
}
