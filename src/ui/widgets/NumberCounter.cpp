/*
 * Keeps a whole number between two limits and steps it by one, from single calls or from a
 * repeating routine. Each step goes through ChangeNumber, which refreshes the text and buttons,
 * raises the event and plays a sound. StartAutoCount holds the repeating routine, which starts a
 * second one that shortens the shared interval m_AutoCountSpeed while the first reads it. The
 * state of the buttons follows from the number, so a button that Show turns off at a limit also
 * ends the repetition.
 */
#include "ui/widgets/NumberCounter.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(NumberCounter, Component) {
    OPTIONAL_FIELD(m_NumberText);
    OPTIONAL_FIELD(m_AddButton);
    OPTIONAL_FIELD(m_SubButton);
    FIELD(m_OnNumberUpdate);
    HANDLER(OnAddButton);
    HANDLER(OnSubButton);
    HANDLER(OnAutoAdd);
    HANDLER(OnAutoSub);
    HANDLER(OnAutoCountStop);
}

namespace {

constexpr float SlowestInterval = 0.1f;
constexpr float FastestInterval = 0.05f;
constexpr float SpeedUpSeconds = 2;

} // namespace

void NumberCounter::Initialize(int countMax, int countMin) {
    m_CountMax = countMax;
    m_CountMin = countMin;
    // The event is not raised here, only by steps.
    m_Number = countMin;
    Show();
}

void NumberCounter::SetAddButtonActive(bool isActive) {
    // The next Show sets this again from the number and the upper limit.
    if (m_AddButton) m_AddButton->interactable = isActive;
}

void NumberCounter::StopAutoCount() {
    m_AutoCount.Stop();
    m_CountSpeedUpdateCoroutine.Stop();
}

void NumberCounter::AddCount() {
    if (m_Number < m_CountMax) ChangeNumber(1);
}

void NumberCounter::SubCount() {
    if (m_Number > m_CountMin) ChangeNumber(-1);
}

void NumberCounter::ChangeNumber(int difference) {
    m_Number += difference;
    // Show comes before the event, so a listener that turns the add button off is not overruled
    // until the next step.
    Show();
    m_OnNumberUpdate(this);
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Tap);
}

void NumberCounter::Show() {
    if (m_NumberText) m_NumberText->SetText(std::to_string(m_Number));
    SetAddButtonActive(m_Number < m_CountMax);
    if (m_SubButton) m_SubButton->interactable = m_Number > m_CountMin;
}

void NumberCounter::StartAutoCount(Routine count) {
    // Both routines are stopped first, so two counts never run side by side.
    StopAutoCount();
    m_AutoCount = StartRoutine(std::move(count));
}

Routine NumberCounter::AutoCount(Ref<MultiButton> button, CountStep step) {
    m_CountSpeedUpdateCoroutine = StartRoutine(AutoCountSpeedUpdate());
    float elapsed = 0;
    while (button && button->IsInteractable()) {
        elapsed += Time::Delta();
        // A long frame makes up for several steps: with an interval of 0.05, 0.12 seconds give two
        // steps and leave 0.02. The button is checked again before each step because the step
        // itself may reach the limit.
        for (; elapsed >= m_AutoCountSpeed && button->interactable; elapsed -= m_AutoCountSpeed) {
            (this->*step)();
        }
        co_await NextFrame();
    }
}

Routine NumberCounter::AutoCountSpeedUpdate() {
    m_AutoCountSpeed = SlowestInterval;
    for (float elapsed = 0; elapsed < SpeedUpSeconds; co_await NextFrame()) {
        elapsed += Time::Delta();
        const float share = elapsed / SpeedUpSeconds;
        // Squaring the share makes the speed-up start gently: after 1 of the 2 seconds the share
        // is 0.5, its square 0.25 and the interval 0.0875.
        m_AutoCountSpeed = Lerp(SlowestInterval, FastestInterval, share * share);
    }
    // The last pass may end with a share above 1, so the final interval is set exactly.
    m_AutoCountSpeed = FastestInterval;
}
