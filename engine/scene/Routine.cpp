/*
 * Ties coroutine frames to their holders: dropping an unstarted routine destroys its frame and
 * dropping a stepped one stops its chain, while a RoutineHandle watches through a weak pointer.
 */
#include "engine/scene/Routine.h"

namespace engine {

void detail::ThrowResultLost() {
    throw std::logic_error("waited for the result of a routine whose object was destroyed");
}

AnyRoutine& AnyRoutine::operator=(AnyRoutine&& other) noexcept {
    // After the swap the temporary holds the former frame and destroys it on return. Assigning an
    // object to itself keeps its frame.
    AnyRoutine replaced(std::move(other));
    std::swap(m_Frame, replaced.m_Frame);
    return *this;
}

AnyRoutine::~AnyRoutine() {
    if (m_Frame) m_Frame->handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto chain = m_Chain.lock();
    return chain && !chain->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto chain = m_Chain.lock()) chain->Stop();
}

Until RoutineHandle::operator co_await() const {
    // The copied handle does not keep the chain alive, and a chain that is gone counts as ended.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

SteppedRoutine& SteppedRoutine::operator=(SteppedRoutine&& other) noexcept {
    SteppedRoutine replaced(std::move(other));
    std::swap(m_Chain, replaced.m_Chain);
    return *this;
}

SteppedRoutine::~SteppedRoutine() {
    if (m_Chain) m_Chain->Stop();
}

bool SteppedRoutine::Step() {
    const auto chain = m_Chain; // The step may destroy this holder.
    if (!chain) return false;
    chain->Advance();
    return !chain->IsDone();
}

} // namespace engine
