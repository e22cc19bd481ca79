#pragma once

#include "engine/device/NativeQuestion.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// Asks the device's yes-or-no question on a canvas above all others. It needs no dialog stack, so it works in every
/// scene and between them. The back key dismisses it.
class NativeQuestionView : public Component, public NativeQuestion {
public:
    void Ask(std::string question, Callback<void(bool)> onAnswer) override;
    bool IsShowing() const override;
    void Answer(bool isYes);

    void OnCreated() override;
    void LateUpdate() override;

private:
    DESCRIBED;

    Ref<Object> m_Panel;
    Ref<Text> m_Question;
    Callback<void(bool)> m_OnAnswer;
    uint64_t m_AskedInFrame = 0;
};
