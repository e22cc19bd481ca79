#include "engine/scene/Waits.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

// Frame times add up with rounding; without this, half a second would take 16 frames as often as 15.
constexpr double Tolerance = 1e-5;

} // namespace

Seconds::Seconds(double seconds) : m_End(Time::Now() + seconds - Tolerance) {}

bool Seconds::IsOver() {
    return Time::Now() >= m_End;
}

UnscaledSeconds::UnscaledSeconds(double seconds) : m_End(Time::UnscaledNow() + seconds - Tolerance) {}

bool UnscaledSeconds::IsOver() {
    return Time::UnscaledNow() >= m_End;
}

While::While(const bool& flag) : Until([&flag] { return !flag; }) {}

} // namespace engine
