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

    void OnAddButton() { Step(1); }
    void OnSubButton() { Step(-1); }
    void OnAutoAdd() { StartAutoCount(m_AddButton, 1); }
    void OnAutoSub() { StartAutoCount(m_SubButton, -1); }
    void OnAutoCountStop() { StopAutoCount(); }

    /// Raised after each step.
    IntEvent m_OnNumberUpdate;

private:
    DESCRIBED;

    void Step(int direction);
    void Show();
    void StartAutoCount(Ref<MultiButton> button, int direction);
    Routine AutoCount(Ref<MultiButton> button, int direction);

    Ref<Text> m_NumberText;
    Ref<MultiButton> m_AddButton;
    Ref<MultiButton> m_SubButton;
    RoutineHandle m_AutoCount;
    int m_CountMax = 0;
    int m_CountMin = 0;
    int m_Number = 1;
};
