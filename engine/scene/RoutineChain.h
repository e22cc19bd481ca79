#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <source_location>
#include <string_view>
#include <type_traits>

namespace engine {

class RoutineChain;
class Wait;

/// What every routine's coroutine frame carries, whatever its result.
struct RoutineFrame {
    RoutineFrame() = default;

    /// A member routine gets its object as the first argument, and ends when that object is destroyed.
    template <class First, class... Rest>
    explicit RoutineFrame(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Tracked*>) {
            ownerLife = first.Life();
            owner = first.weak_from_this();
        }
    }

    std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) noexcept {
        kind = where.function_name();
        return {};
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::string_view kind;
    std::coroutine_handle<> handle;
    RoutineChain* chain = nullptr;
    RoutineFrame* caller = nullptr;
    RoutineFrame** holder = nullptr; ///< The caller's pointer to this frame.
    std::exception_ptr error;
    LifeToken ownerLife;
    std::weak_ptr<const Tracked> owner;
    std::shared_ptr<const Tracked> ownerMemory; ///< Lets the frame's guards touch a destroyed owner's fields.
};

/// A started routine together with the routines that it is waiting inside. Game code meets it only through
/// RoutineHandle and SteppedRoutine.
class RoutineChain : public std::enable_shared_from_this<RoutineChain> {
public:
    /// Takes over `root`, which has not run yet.
    static std::shared_ptr<RoutineChain> Create(RoutineFrame* root);

    /// Frees, in every chain, the frames of objects that have been destroyed.
    static void DropOrphansEverywhere();

    explicit RoutineChain(RoutineFrame* root);
    ~RoutineChain();

    /// Runs to the next wait, if the present one is over.
    void Advance();

    /// Ends the routine. If it is running, it goes on to its next `co_await` first.
    void Stop();

    bool IsDone() const { return m_Root == nullptr || m_IsStopped; }
    bool WaitsForEndOfFrame() const;
    uint64_t WaitOrder() const { return m_WaitOrder; }
    std::string_view Kind() const { return m_Kind; }
    std::string_view InnermostKind() const { return m_Leaf ? m_Leaf->kind : m_Kind; }

    void Enter(RoutineFrame*& callee);
    void WaitFor(Wait& wait);

private:
    void RunToNextWait();
    void LeaveFinishedFrame();
    void DropOrphans();
    void FreeFrames();

    RoutineFrame* m_Root = nullptr;
    RoutineFrame* m_Leaf = nullptr;
    Wait* m_Wait = nullptr;
    std::string_view m_Kind;
    uint64_t m_WaitOrder = 0;
    bool m_IsRunning = false;
    bool m_IsStopped = false;
};

} // namespace engine
