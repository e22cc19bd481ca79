#pragma once

#include "engine/util/DateTime.h"
#include "foundation/Engine.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

class MultiButton;

/// The header's notice of a multi-destination event: the time left until the day's close time, a badge while the
/// rewards are raised, and a button to today's schedule.
class MultiEventNotice : public Component {
public:
    static constexpr float UpdateSeconds = 60;

    void Initialize();
    bool IsCanDisplayMultiNotice() const;
    void SetActive(bool isActive);
    void StartTimer();

    Routine Open();
    Routine OpenDirect();
    Routine Close();
    void open() { StartRoutine(Open()); }
    void openDirect() { StartRoutine(OpenDirect()); }
    void close() { StartRoutine(Close()); }

    void OnMultiNoticeButton();
    void OnPaused() override { WriteTimeLeft(); }
    void OnResumed() override { WriteTimeLeft(); }

    Ref<Object> Root() const;

private:
    DESCRIBED;

    /// Shows the badge, and counts down while the close time lies ahead.
    Routine Settle();
    Routine OnUpdateTimer();
    Routine OpenMultiDestNoticeWindow();
    /// Writes the time left, or that the time is up; false once it is.
    bool WriteTimeLeft();

    Ref<Animator> m_Animator;
    Ref<Text> m_CityNameText;
    Ref<MultiButton> m_DetailButton;
    Ref<Object> m_RewardUp;
    DateTime m_LimitTime;
};
