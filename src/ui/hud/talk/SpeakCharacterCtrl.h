#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// A character that moves in with a text of its own.
class SpeakCharacterCtrl : public Component {
public:
    /// Puts the character out of sight.
    void Initialize();
    void SetMessage(std::string message);
    void AddMessage(const std::string& message);
    void MoveIn();
    void MoveOut();
    Routine PlayAnimation(std::string state, Callback<void()> endCallback = {});

private:
    DESCRIBED;

    Ref<Animator> m_CharacterStateMachine;
    Ref<Text> m_MessageText;
};
