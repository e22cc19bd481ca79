#pragma once

#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

class MultiButton;

/// The quantity picker (kit/number_counter): + and − step once for a tap, and ever faster while they are held.
class NumberCounter : public Component {
public:
    using IntEvent = Event<Ref<NumberCounter>>;

    int Number() const { return m_Number; }
    /// Starts at `countMin`, even when that is above `countMax`.
    void Initialize(int countMax, int countMin);
    void SetAddButtonActive(bool isActive);
    void StopAutoCount();

    void OnAddButton() { AddCount(); }
    void OnSubButton() { SubCount(); }
    void OnAutoAdd() { StartAutoCount(AutoAddCount()); }
    void OnAutoSub() { StartAutoCount(AutoSubCount()); }
    void OnAutoCountStop() { StopAutoCount(); }

    /// Raised after each step.
    IntEvent m_OnNumberUpdate;

private:
    DESCRIBED;

    using CountStep = void (NumberCounter::*)();

    /// One step up, or down: nothing at the limit.
    void AddCount();
    void SubCount();
    void ChangeNumber(int difference);
    void Show();
    void StartAutoCount(Routine count);
    /// Step while the button is held and may still be pressed, ever faster.
    Routine AutoAddCount() { return AutoCount(m_AddButton, &NumberCounter::AddCount); }
    Routine AutoSubCount() { return AutoCount(m_SubButton, &NumberCounter::SubCount); }
    Routine AutoCount(Ref<MultiButton> button, CountStep step);
    /// Shortens the interval of the auto count over the first seconds of holding.
    Routine AutoCountSpeedUpdate();

    Ref<Text> m_NumberText;
    Ref<MultiButton> m_AddButton;
    Ref<MultiButton> m_SubButton;
    RoutineHandle m_AutoCount;
    RoutineHandle m_CountSpeedUpdateCoroutine;
    /// Seconds between two steps of the auto count.
    float m_AutoCountSpeed = 0.1f;
    int m_CountMax = 0;
    int m_CountMin = 0;
    int m_Number = 1;
};
