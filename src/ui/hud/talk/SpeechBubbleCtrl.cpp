/*
 * Opens and closes a bubble by animation and offers a next button. Initialize hides both; PlayOpen
 * shows the bubble, waits for its animation and then enables the button, whose press runs the
 * stored callback.
 */
#include "ui/hud/talk/SpeechBubbleCtrl.h"

#include "data/defs/MenuDefs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(SpeechBubbleCtrl, Component) {
    FIELD(m_StateMachine);
    FIELD(m_MessageText);
    FIELD(m_NextButton);
    HANDLER(OnNextButton);
}

void SpeechBubbleCtrl::Initialize() {
    m_StateMachine->GetObject().SetActive(false);
    m_NextButton->SetActive(false);
}

Routine SpeechBubbleCtrl::PlayOpen(std::string message, Callback<void()> buttonCallback) {
    ChangeMessage(std::move(message));
    m_NextButton->SetActive(false);
    co_await NextFrame();
    m_StateMachine->GetObject().SetActive(true);
    co_await MenuUtility::PlayAnimation(m_StateMachine, MenuDefs::HashOpen);
    if (!buttonCallback) co_return;
    m_ButtonCallback = std::move(buttonCallback);
    m_NextButton->SetActive(true);
}

Routine SpeechBubbleCtrl::PlayClose() {
    co_await MenuUtility::PlayAnimation(m_StateMachine, MenuDefs::HashClose);
    // The bubble is hidden only after its closing animation has been awaited, or the animation
    // would not be seen.
    m_StateMachine->GetObject().SetActive(false);
}

void SpeechBubbleCtrl::ChangeMessage(std::string message) {
    m_MessageText->SetText(std::move(message));
}

void SpeechBubbleCtrl::OnNextButton() {
    // The button is hidden first, so that a callback which shows it again is not undone.
    m_NextButton->SetActive(false);
    m_ButtonCallback();
}
