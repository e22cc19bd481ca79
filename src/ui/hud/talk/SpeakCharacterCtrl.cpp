/*
 * Moves a character in and out through the open and close states of its animator. MoveIn and
 * MoveOut start the animation as a routine and return without waiting; a caller that has to wait
 * can await PlayAnimation or give it a callback.
 */
#include "ui/hud/talk/SpeakCharacterCtrl.h"

#include "data/defs/MenuDefs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float OffScreenX = -4000;

} // namespace

DESCRIBE(SpeakCharacterCtrl, Component) {
    FIELD(m_CharacterStateMachine);
    FIELD(m_MessageText);
}

void SpeakCharacterCtrl::Initialize() {
    Object& character = m_CharacterStateMachine->GetObject();
    // Only x changes, so the character keeps its height and depth.
    character.SetLocalPosition({OffScreenX, character.LocalPosition().y, character.LocalPosition().z});
}

void SpeakCharacterCtrl::SetMessage(std::string message) {
    m_MessageText->SetText(std::move(message));
}

void SpeakCharacterCtrl::AddMessage(const std::string& message) {
    // The text on display is the only store of the message, so it is read back and set again as a
    // whole.
    SetMessage(m_MessageText->GetText() + message);
}

void SpeakCharacterCtrl::MoveIn() {
    StartRoutine(PlayAnimation(MenuDefs::HashOpen));
}

void SpeakCharacterCtrl::MoveOut() {
    StartRoutine(PlayAnimation(MenuDefs::HashClose));
}

Routine SpeakCharacterCtrl::PlayAnimation(std::string state, Callback<void()> endCallback) {
    return MenuUtility::PlayAnimation(m_CharacterStateMachine, std::move(state), std::move(endCallback));
}
