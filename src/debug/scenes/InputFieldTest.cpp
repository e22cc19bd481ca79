/*
 * Finds the text field on its own object at start and subscribes to it. Without a field nothing is
 * subscribed, and GetText answers with an empty string.
 */
#include "debug/scenes/InputFieldTest.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/TextField.h"

DESCRIBE(InputFieldTest, Component) {}

void InputFieldTest::OnStarted() {
    m_InputField = GetObject().Get<TextField>();
    if (!m_InputField) return;
    m_InputField->changed.Add({this, &InputFieldTest::OnValueChanged});
    m_InputField->editEnded.Add({this, &InputFieldTest::OnSubmit});
}

std::string InputFieldTest::GetText() const {
    return m_InputField ? m_InputField->GetText() : std::string();
}
