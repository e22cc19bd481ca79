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

float IntervalAfter(float heldSeconds) {
    const float share = heldSeconds / SpeedUpSeconds;
    return Lerp(SlowestInterval, FastestInterval, share * share);
}

} // namespace

void NumberCounter::Initialize(int countMax, int countMin) {
    m_CountMax = countMax;
    m_CountMin = countMin;
    m_Number = countMin;
    Show();
}

void NumberCounter::SetAddButtonActive(bool isActive) {
    if (m_AddButton) m_AddButton->interactable = isActive;
}

void NumberCounter::StopAutoCount() {
    m_AutoCount.Stop();
}

void NumberCounter::Step(int direction) {
    if (direction > 0 ? m_Number >= m_CountMax : m_Number <= m_CountMin) return;
    m_Number += direction;
    Show();
    m_OnNumberUpdate(this);
    SoundUtil::PlaySystemSE(SoundUtil::SystemSE::Tap);
}

void NumberCounter::Show() {
    if (m_NumberText) m_NumberText->SetText(std::to_string(m_Number));
    SetAddButtonActive(m_Number < m_CountMax);
    if (m_SubButton) m_SubButton->interactable = m_Number > m_CountMin;
}

void NumberCounter::StartAutoCount(Ref<MultiButton> button, int direction) {
    StopAutoCount();
    m_AutoCount = StartRoutine(AutoCount(button, direction));
}

Routine NumberCounter::AutoCount(Ref<MultiButton> button, int direction) {
    float held = 0;
    float sinceStep = 0;
    while (button && button->IsInteractable()) {
        held += Time::Delta();
        sinceStep += Time::Delta();
        for (; sinceStep >= IntervalAfter(held) && button->interactable; sinceStep -= IntervalAfter(held))
            Step(direction);
        co_await NextFrame();
    }
}
