#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

/// Routines of which only the top one advances. A task that pushes another waits at least a frame before it ends,
/// because an ending always removes the top entry.
class TaskStack {
public:
    void Push(engine::AnyRoutine task);
    void Pop();
    /// Drops entries until one of that kind has gone, or none is left.
    void PopThrough(std::string_view kind);
    void Step();

    bool IsEmpty() const { return m_Tasks.empty(); }
    /// The routine inside which the top task waits, for diagnostics.
    std::string_view WaitingIn() const;
    /// The routine inside which each task waits, bottom first, for diagnostics.
    std::vector<std::string_view> Waits() const;

private:
    std::vector<std::shared_ptr<engine::SteppedRoutine>> m_Tasks;
};
