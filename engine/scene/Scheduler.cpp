/*
 * Runs the phases of a frame over two kinds of work, component hooks and routine chains.
 * BeginFrame prunes the update list and fixes the chains that RunRoutines will resume, so it has
 * to come first. Hooks may add components or start routines at any point, so the phases take their
 * lists out, copy them or go by index.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::Add(Component& component) {
    if (!component.m_IsStarted) m_Unstarted.emplace_back(component);
    const bool hasFrameHook = component.m_HasUpdate || component.m_HasLateUpdate;
    // The flag keeps a component from being listed twice, so one that is disabled and enabled
    // again before the next BeginFrame keeps its place.
    if (hasFrameHook && !std::exchange(component.m_IsScheduled, true)) m_Updated.emplace_back(component);
}

void Scheduler::Start(const std::shared_ptr<RoutineChain>& chain) {
    // A new routine runs at once up to its first wait, and is stored if it has not ended by then.
    chain->Advance();
    if (!chain->IsDone()) m_Routines.push_back(chain);
}

void Scheduler::BeginFrame() {
    std::erase_if(m_Updated, [](const Ref<Component>& component) {
        if (!component) return true;
        // Clearing the flag along with the entry lets a later Add list the component again.
        component->m_IsScheduled = component->m_IsRunning;
        return !component->m_IsScheduled;
    });
    m_DueThisFrame = Waiting(false);
}

void Scheduler::RunStartHooks() {
    // Repeats because a start hook may add further components, which then start in the same call.
    while (!m_Unstarted.empty()) {
        for (const auto& component : std::exchange(m_Unstarted, {})) {
            if (!component || !component->m_IsRunning || component->IsBeingDestroyed()) continue;
            // Add can list an unstarted component more than once; the exchange lets the hook run
            // for the first entry alone.
            if (!std::exchange(component->m_IsStarted, true)) component->RunHook(&Component::OnStarted);
        }
    }
}

void Scheduler::RunUpdates() {
    RunHooks(&Component::m_HasUpdate, &Component::Update);
}

void Scheduler::RunRoutines() {
    for (const auto& chain : std::exchange(m_DueThisFrame, {})) {
        chain->Advance();
    }
}

void Scheduler::RunLateUpdates() {
    RunHooks(&Component::m_HasLateUpdate, &Component::LateUpdate);
}

void Scheduler::RunEndOfFrameWaits() {
    for (const auto& chain : Waiting(true)) {
        chain->Advance();
    }
}

// By index, because a hook may enable more components.
void Scheduler::RunHooks(bool Component::* wanted, void (Component::*hook)()) {
    for (size_t index = 0; index < m_Updated.size(); ++index) {
        Component* component = m_Updated[index].Get();
        if (!component || !(component->*wanted) || component->m_IsDoomed) continue;
        if (component->m_IsRunning && component->m_IsStarted) component->RunHook(hook);
    }
}

Scheduler::Chains Scheduler::Waiting(bool forEndOfFrame) {
    std::erase_if(m_Routines, [](const auto& chain) { return chain->IsDone(); });
    Chains waiting;
    for (const auto& chain : m_Routines) {
        if (chain->WaitsForEndOfFrame() == forEndOfFrame) waiting.push_back(chain);
    }
    // Chains whose last waits were numbered 7 and 4 resume with 4 first, whatever their order in
    // m_Routines.
    std::ranges::sort(waiting, {}, &RoutineChain::WaitOrder);
    return waiting;
}

} // namespace engine
