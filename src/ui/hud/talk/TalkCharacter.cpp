/*
 * Keeps one speaker's body under m_CharacterRoot and plays motions on it, while a separate
 * animator, m_StateMachine, slides the whole frame in and out. CreateInstance replaces the body,
 * and PlayMotion then acts on the animator found on it. The id is recorded even if no body could
 * be made, so the other methods test the body's animator and not the id.
 */
#include "ui/hud/talk/TalkCharacter.h"

#include "data/defs/MenuDefs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "foundation/CharacterUtility.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

/// The rival faces the other way.
constexpr int RivalId = 300001;

} // namespace

DESCRIBE(TalkCharacterBase, Component) {
    FIELD(m_StateMachine);
}

DESCRIBE(TalkCharacter, TalkCharacterBase) {
    FIELD(m_CharacterRoot);
}

void TalkCharacter::Initialize() {
    m_StateMachine->Play(MenuDefs::HashIdle);
    m_NowCharacterId = 0;
    m_NowMotion = MotionType::Idle;
    m_IsNewCharactor = false;
}

Routine TalkCharacter::CreateInstance(int characterId) {
    if (characterId == m_NowCharacterId) co_return;
    DestroyInstance();
    // Set after DestroyInstance, which resets the id to 0 through Initialize. A speaker without a
    // template keeps the id too, so a second request for it returns at once.
    m_NowCharacterId = characterId;
    const auto body = MenuUtility::CreateObject(FindTemplate("NPC" + std::to_string(characterId)), m_CharacterRoot);
    if (!body) co_return;
    m_CharacterStateMachine = body->Get<Animator>();
    if (!m_CharacterStateMachine) {
        body->Destroy();
        co_return;
    }
    // Negating x mirrors the body: a scale of (2, 2, 2) becomes (-2, 2, 2).
    if (characterId == RivalId) body->SetLocalScale(body->LocalScale() * Vec3(-1, 1, 1));
    m_IsNewCharactor = true;
    body->SetActive(false);
    co_await NextFrame();
    // The body may have been destroyed during the frame's wait.
    if (!body) co_return;
    body->SetActive(true);
    MenuUtility::SetLayerChildren(*body, m_CharacterRoot->Layer());
}

void TalkCharacter::DestroyInstance() {
    if (!m_CharacterStateMachine) return;
    // The reference is emptied first, so a second call finds nothing to destroy.
    std::exchange(m_CharacterStateMachine, {})->GetObject().Destroy();
    Initialize();
}

void TalkCharacter::PlayMotion(MotionType motion) {
    if (!m_CharacterStateMachine) return;
    // A new body needs its motion started even when it equals the last one, such as Idle after
    // Idle.
    if (m_IsNewCharactor || motion != m_NowMotion) CharacterUtility::PlayMotion(motion, m_CharacterStateMachine);
    m_IsNewCharactor = false;
    m_NowMotion = motion;
}

Routine TalkCharacter::MoveIn() {
    return MenuUtility::PlayAnimation(m_StateMachine, MenuDefs::HashOpen);
}

Routine TalkCharacter::MoveOut() {
    return MenuUtility::PlayAnimation(m_StateMachine, MenuDefs::HashClose);
}
