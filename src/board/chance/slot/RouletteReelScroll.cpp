/*
 * Spins the reel once, as a chain of routines that RollFlow awaits in turn: a short rest, the
 * spin-up, full speed until a stop or the time limit, then the slowdown onto the target. They
 * share the rolled distance of the strip and the flag that says whether a stop is taken.
 */
#include "board/chance/slot/RouletteReelScroll.h"

#include "board/chance/slot/RouletteItemDisplay.h"
#include "engine/scene/Describe.h"
#include "foundation/RandomValue.h"
#include "foundation/sound/SoundManager.h"

DESCRIBE(RouletteReelScroll, InfiniteScroll) {}

namespace {

using SoundControl::SoundManager;

/// Canvas units a millisecond of frame time, at full speed.
constexpr float RollSpeedMax_ms = -1.0f;
constexpr float RollSpeedMinRate = 0.075f;
constexpr float MillisecondsPerSecond = 1000;
constexpr float StillSeconds = 0.2f;
constexpr float SpinUpSeconds = 0.3f;
/// After this long at full speed the reel stops by itself.
constexpr float WaitTimeMax = 10;

} // namespace

float RouletteReelScroll::GetRollSpeed() {
    // Scaled by the frame's time, so the pace does not depend on the frame rate: a frame of 0.02
    // seconds gives -20 units.
    return Time::Delta() * MillisecondsPerSecond * RollSpeedMax_ms;
}

float RouletteReelScroll::GetRollSpeedMin() {
    return GetRollSpeed() * RollSpeedMinRate;
}

Routine RouletteReelScroll::RollFlow(Callback<void()> stopCallback) {
    if (m_ReelDataList.empty()) co_return;
    co_await Seconds(StillSeconds);
    co_await SpinUp();
    co_await SpinUntilStopped();

    if (m_BeginReelStopAction) m_BeginReelStopAction();
    stopCallback();
    // Without a usable target one is drawn here, before the slowdown, which would search forever
    // for an index outside the reel.
    if (m_TargetId < 0 || m_TargetId >= ReelLength()) m_TargetId = App::RandomValue::Range(0, ReelLength());
    const int restingPlace = co_await SlowOntoTarget();
    const Ref<Object> cell = CellAt(restingPlace);
    const Ref<RouletteItemDisplay> display = cell ? cell->GetInChildren<RouletteItemDisplay>() : nullptr;
    m_ResultValue = display ? display->ElemData().Value : m_ReelDataList[m_TargetId].Value;
}

Routine RouletteReelScroll::Roll(float speedRate) {
    RollBy(-GetRollSpeed() * speedRate);
    co_await NextFrame();
}

Routine RouletteReelScroll::SpinUp() {
    for (float elapsed = Time::Delta(); elapsed < SpinUpSeconds; elapsed += Time::Delta()) {
        co_await Roll(elapsed / SpinUpSeconds);
    }
}

Routine RouletteReelScroll::SpinUntilStopped() {
    const auto& sounds = SoundManager::Instance();
    const auto rattle = sounds ? sounds->SePlay("SE_roulette_roll", true) : nullptr;
    // Stops the looping sound however this routine ends.
    const Guard silence = Finally([rattle] { SoundManager::Stop(rattle); });

    m_CanPushStopButton = true;
    for (float elapsed = 0; m_CanPushStopButton && elapsed < WaitTimeMax;) {
        co_await Roll(1);
        if (!m_IsTimeLimitHeld()) elapsed += Time::Delta();
    }
    // Needed when the time limit ended the loop: it clears the flag, so that no tap counts as a
    // stop any more.
    ReelStop();
}

RoutineOf<int> RouletteReelScroll::SlowOntoTarget() {
    // Finds the next place above the head that shows the target. With 8 elements, target 3 and
    // head 12 it is 19, and the reel comes to rest one turn later, at 27.
    int entering = HeadPlace() + 1;
    while (entering % ReelLength() != m_TargetId) {
        ++entering;
    }
    while (HeadPlace() < entering) {
        co_await Roll(1);
    }

    // The target passes once more before it comes to rest.
    const int restingPlace = entering + ReelLength();
    const float end = restingPlace * ItemSize();
    const float total = end - AnchoredPosition();
    while (true) {
        const float left = end - AnchoredPosition();
        // Both speeds are negative: the slower one is the larger.
        const float speed = std::min(GetRollSpeed() * left / total, GetRollSpeedMin());
        if (left <= -speed) {
            RollBy(left);
            co_return restingPlace;
        }
        RollBy(-speed);
        co_await NextFrame();
    }
}
