#include "board/chance/slot/RouletteReelScroll.h"

#include "engine/scene/Describe.h"
#include "foundation/RandomValue.h"
#include "foundation/sound/SoundManager.h"

DESCRIBE(RouletteReelScroll, InfiniteScroll) {}

namespace {

using SoundControl::SoundManager;

/// In canvas units a second.
constexpr float RollSpeedMax = 1000;
constexpr float RollSpeedMinRate = 0.075f;
constexpr float StillSeconds = 0.2f;
constexpr float SpinUpSeconds = 0.3f;
/// After this long at full speed the reel stops by itself.
constexpr float WaitTimeMax = 10;

} // namespace

Routine RouletteReelScroll::RollFlow(Callback<void()> stopCallback) {
    if (m_ReelDataList.empty()) co_return;
    co_await Seconds(StillSeconds);
    co_await SpinUp();
    co_await SpinUntilStopped();

    stopCallback();
    if (m_TargetId < 0 || m_TargetId >= ReelLength()) m_TargetId = App::RandomValue::Range(0, ReelLength());
    co_await SlowOntoTarget();
    m_ResultValue = m_ReelDataList[m_TargetId].Value;
}

Routine RouletteReelScroll::Roll(float speedRate) {
    RollBy(RollSpeedMax * speedRate * Time::Delta());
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
    const Guard silence = Finally([rattle] { SoundManager::Stop(rattle); });

    m_CanPushStopButton = true;
    for (float elapsed = 0; m_CanPushStopButton && elapsed < WaitTimeMax; elapsed += Time::Delta()) {
        co_await Roll(1);
    }
    ReelStop();
}

Routine RouletteReelScroll::SlowOntoTarget() {
    int entering = HeadPlace() + 1;
    while (entering % ReelLength() != m_TargetId) {
        ++entering;
    }
    while (HeadPlace() < entering) {
        co_await Roll(1);
    }

    // The target passes once more before it comes to rest.
    const float end = (entering + ReelLength()) * ItemSize();
    const float total = end - AnchoredPosition();
    while (true) {
        const float left = end - AnchoredPosition();
        const float rate = std::max(left / total, RollSpeedMinRate);
        if (left <= RollSpeedMax * rate * Time::Delta()) co_return RollBy(left);
        co_await Roll(rate);
    }
}
