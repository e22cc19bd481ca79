/*
 * Keeps a game time that Update recomputes, so that readers between two updates agree; the calc
 * methods work it out anew on each call.
 */
#include "foundation/InGameDateTime.h"

#include "engine/util/Clock.h"

void InGameDateTime::SetBaseTime(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) return;
    m_BaseTime = *time;
    // Base time and counter belong together and must be replaced as a pair.
    m_BaseSec = Service<Clock>().RealTime();
    // The rest of this frame compares the login's times with the clock.
    Update();
}

double InGameDateTime::nowSec() const {
    return TimeSpan(m_Now.Ticks()).TotalSeconds();
}

DateTime InGameDateTime::calcNow() const {
    const Clock& clock = Service<Clock>();
    // A base of 12:00:00 taken at counter 100 gives 12:01:00 at counter 160.
    return isSync() ? m_BaseTime.AddSeconds(clock.RealTime() - m_BaseSec) : clock.Now();
}

double InGameDateTime::calcNowSec() const {
    return TimeSpan(calcNow().Ticks()).TotalSeconds();
}

void InGameDateTime::Update() {
    m_Now = calcNow();
}

void InGameDateTime::OnAwake() {
    Update();
}

DateTime GameNow() {
    return InGameDateTime::isExist() ? InGameDateTime::Instance()->now() : Service<Clock>().Now();
}
