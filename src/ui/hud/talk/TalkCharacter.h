#pragma once

#include "data/defs/MotionType.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
} // namespace engine

enum class TalkCharacterId { Purrel, Rosamel, Velmont, Tunelle };

/// The frame in which a speaker moves onto the screen and off it.
class TalkCharacterBase : public Component {
public:
    virtual Routine MoveIn() = 0;
    virtual Routine MoveOut() = 0;

protected:
    Ref<Animator> m_StateMachine;

private:
    DESCRIBED;
};

/// Holds the body of one speaker at a time.
class TalkCharacter : public TalkCharacterBase {
public:
    /// 0 when there is none.
    int NowCharacterID() const { return m_NowCharacterId; }

    /// Forgets the speaker, so that the next body is a fresh one.
    void Initialize();
    /// A speaker without a body template stays unseen.
    Routine CreateInstance(int characterId);
    void DestroyInstance();
    /// A motion that is playing already goes on.
    void PlayMotion(MotionType motion);

    Routine MoveIn() override;
    Routine MoveOut() override;

private:
    DESCRIBED;

    Ref<Object> m_CharacterRoot;
    Ref<Animator> m_CharacterStateMachine;
    int m_NowCharacterId = 0;
    bool m_IsNewCharactor = false;
    MotionType m_NowMotion = MotionType::Idle;
};
