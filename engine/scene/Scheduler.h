#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Calls the per-frame hooks of the running components, in the order in which they were enabled, and resumes routines,
/// in the order in which they last waited.
class Scheduler {
public:
    void Add(Component& component);
    void Start(const std::shared_ptr<RoutineChain>& chain);

    /// Notes which routines are waiting now. Those that start later in the frame wait for the next one.
    void BeginFrame();
    void RunStartHooks();
    void RunUpdates();
    void RunRoutines();
    void RunLateUpdates();
    void RunEndOfFrameWaits();

private:
    using Chains = std::vector<std::shared_ptr<RoutineChain>>;

    void RunHooks(bool Component::* wanted, void (Component::*hook)());
    Chains Waiting(bool forEndOfFrame);

    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Updated;
    Chains m_Routines;
    Chains m_DueThisFrame;
};

} // namespace engine
