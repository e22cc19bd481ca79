#pragma once

#include "foundation/Engine.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The bubble that holds a speaker's name and message.
class SpeechBubbleCtrlEx : public Component {
public:
    bool IsOpen() const { return m_IsOpen; }

    void Initialize();
    /// An open bubble keeps its texts.
    Routine PlayOpen(std::string name, std::string message, Callback<void()> clickAction = {});
    Routine PlayClose();
    /// An empty name keeps the one that is shown.
    void ChangeMessage(const std::string& name, const std::string& message);
    void OnButtonClick() { m_ClickAction(); }

private:
    DESCRIBED;

    /// Its object is the visible bubble.
    Ref<Animator> m_StateMachine;
    Ref<Text> m_NameText;
    Ref<Text> m_MessageText;
    Callback<void()> m_ClickAction;
    bool m_IsOpen = false;
};
