#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// A bubble with only a message and a next button.
class SpeechBubbleCtrl : public Component {
public:
    void Initialize();
    /// The next button appears once the bubble is open, and only when there is a callback.
    Routine PlayOpen(std::string message, Callback<void()> buttonCallback);
    Routine PlayClose();
    void ChangeMessage(std::string message);
    void OnNextButton();

private:
    DESCRIBED;

    Ref<Animator> m_StateMachine;
    Ref<Text> m_MessageText;
    Ref<Object> m_NextButton;
    Callback<void()> m_ButtonCallback;
};
