/*
 * Shows one question at a time and gives its answer to the callback that came with it. The panel's
 * active state is what marks a question as open.
 */
#include "ui/screens/system/NativeQuestionView.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(NativeQuestionView, Component) {
    FIELD(m_Panel);
    FIELD(m_Question);
    HANDLER(Answer);
}

void NativeQuestionView::OnCreated() {
    World::Current().Provide(std::shared_ptr<NativeQuestion>(shared_from_this(), this));
}

void NativeQuestionView::Ask(std::string question, Callback<void(bool)> onAnswer) {
    // A question that comes now is dropped and its callback is not run, so callers check IsShowing
    // first.
    if (IsShowing()) return;
    m_OnAnswer = std::move(onAnswer);
    m_AskedInFrame = Time::FrameCount();
    m_Question->SetPlainText(std::move(question));
    m_Panel->SetActive(true);
}

bool NativeQuestionView::IsShowing() const {
    return m_Panel && m_Panel->IsActiveSelf();
}

void NativeQuestionView::Answer(bool isYes) {
    m_Panel->SetActive(false);
    // The panel is off and the member emptied before the callback runs, so the callback may ask
    // the next question.
    std::exchange(m_OnAnswer, nullptr)(isYes);
}

void NativeQuestionView::LateUpdate() {
    // The press that raised the question must not dismiss it too.
    if (IsShowing() && Time::FrameCount() != m_AskedInFrame && Service<Input>().BackPressed()) Answer(false);
}
