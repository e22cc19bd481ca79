/*
 * Leads a component through its life by comparing the state it should have with the one it has.
 * SetEnabled and Retire set a flag and leave the rest to FollowObjectState, which runs the hooks
 * for the difference. Destroy only marks the component and queues it with the world.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    if (m_Object) FollowObjectState();
}

void Component::Destroy() {
    // A second call finds the mark set, so a component is queued only once.
    if (std::exchange(m_IsDoomed, true)) return;
    World::Current().m_DoomedComponents.emplace_back(this);
}

bool Component::IsBeingDestroyed() const {
    return m_IsDoomed || !m_Object || m_Object->IsBeingDestroyed();
}

RoutineHandle Component::StartRoutine(AnyRoutine routine) {
    if (m_IsRetired || !m_Object->IsActive()) {
        Log(LogLevel::Warning, fmt::format("not started, because its object is off: {}", routine.Kind()));
        return {};
    }
    const auto chain = std::move(routine).IntoChain();
    std::erase_if(m_Routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it starts, so that StopAllRoutines finds it even when called from its first
    // stretch.
    m_Routines.emplace_back(chain);
    World::Current().m_Scheduler->Start(chain);
    return RoutineHandle(chain);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(m_Routines, {})) {
        handle.Stop();
    }
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(TypeName(typeid(*this)));
    }
}

// Each hook may switch the object again, so its state is read anew after every one.
void Component::FollowObjectState() {
    const auto isLive = [this] { return !m_IsRetired && m_Object && m_Object->IsActive(); };
    if (isLive() && !std::exchange(m_IsCreated, true)) RunHook(&Component::OnCreated);
    if (!isLive()) StopAllRoutines();

    const bool shouldRun = isLive() && m_IsEnabled;
    if (shouldRun == m_IsRunning) return;
    // Set before the hook runs, so that a hook that switches the component again is compared with
    // the new state.
    m_IsRunning = shouldRun;
    if (shouldRun) World::Current().m_Scheduler->Add(*this);
    RunHook(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Retire() {
    if (std::exchange(m_IsRetired, true)) return;
    // The retired mark makes this stop the routines and run OnDisabled, ahead of OnDestroyed.
    FollowObjectState();
    if (m_IsCreated) RunHook(&Component::OnDestroyed);
}

} // namespace engine
