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

Routine TalkCharacterManager::MoveIn(int) {
    NotBuilt("TalkCharacterManager::MoveIn");
    co_return;
}

Routine TalkCharacterManager::MoveOutEx() {
    NotBuilt("TalkCharacterManager::MoveOutEx");
    co_return;
}

Routine TalkCharacterManager::PlayCharacterMessageContinuous(int) {
    NotBuilt("TalkCharacterManager::PlayCharacterMessageContinuous");
    co_return;
}

void TalkCharacterManager::DestroyCharacter() {
    NotBuilt("TalkCharacterManager::DestroyCharacter");
}

Routine TalkCharacterManager::OpenMessageEx(const MasterData::MasterCharacterMessageData*, bool, Callback<void()>) {
    NotBuilt("TalkCharacterManager::OpenMessageEx");
    co_return;
}

Routine TalkCharacterManager::ChangeMessage(const MasterData::MasterCharacterMessageData*, bool, Callback<void()>) {
    NotBuilt("TalkCharacterManager::ChangeMessage");
    co_return;
}

Routine TalkCharacterManager::ChangeMessage(std::string, std::string, bool, Callback<void()>) {
    NotBuilt("TalkCharacterManager::ChangeMessage");
    co_return;
}

Routine TalkCharacterManager::CloseMessage() {
    NotBuilt("TalkCharacterManager::CloseMessage");
    co_return;
}
