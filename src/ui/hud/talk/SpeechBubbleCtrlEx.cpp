/*
 * Shows a bubble with a name and a message by switching its object on and off, without waiting for
 * an animation. m_IsOpen records the state between PlayOpen and PlayClose.
 */
#include "ui/hud/talk/SpeechBubbleCtrlEx.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(SpeechBubbleCtrlEx, Component) {
    FIELD(m_StateMachine);
    FIELD(m_NameText);
    FIELD(m_MessageText);
    HANDLER(OnButtonClick);
}

void SpeechBubbleCtrlEx::Initialize() {
    m_StateMachine->GetObject().SetActive(false);
    m_ClickAction = nullptr;
    m_IsOpen = false;
}

Routine SpeechBubbleCtrlEx::PlayOpen(std::string name, std::string message, Callback<void()> clickAction) {
    // An open bubble keeps its texts and click action; new texts go through ChangeMessage.
    if (m_IsOpen) co_return;
    m_NameText->SetText(name);
    m_MessageText->SetText(message);
    co_await NextFrame();
    m_StateMachine->GetObject().SetActive(true);
    m_ClickAction = std::move(clickAction);
    m_IsOpen = true;
}

Routine SpeechBubbleCtrlEx::PlayClose() {
    m_StateMachine->GetObject().SetActive(false);
    m_IsOpen = false;
    co_return;
}

void SpeechBubbleCtrlEx::ChangeMessage(const std::string& name, const std::string& message) {
    // An empty name keeps the one on display, whereas an empty message clears the text.
    if (!name.empty()) m_NameText->SetText(name);
    m_MessageText->SetText(message);
}
