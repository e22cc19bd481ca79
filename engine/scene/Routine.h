#pragma once

#include "engine/scene/Waits.h"

#include <optional>
#include <utility>

namespace engine {

namespace detail {

template <class Result>
struct ResultSlot {
    void return_value(Result value) { result = std::move(value); }
    std::optional<Result> result;
};

template <>
struct ResultSlot<void> {
    void return_void() {}
};

[[noreturn]] void ThrowResultLost();

} // namespace detail

/// Owns a routine that has not been started, whatever its result.
class [[nodiscard]] AnyRoutine {
public:
    AnyRoutine() = default;
    AnyRoutine(AnyRoutine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    AnyRoutine& operator=(AnyRoutine&& other) noexcept;
    ~AnyRoutine();

    explicit operator bool() const { return m_Frame != nullptr; }

    /// The same text for all routines that one function made: that function's signature.
    std::string_view Kind() const { return m_Frame ? m_Frame->kind : std::string_view(); }

    std::shared_ptr<RoutineChain> IntoChain() && { return RoutineChain::Create(std::exchange(m_Frame, nullptr)); }

protected:
    RoutineFrame* m_Frame = nullptr;
};

/// A coroutine that spans frames. Calling its function runs nothing: it runs when it is awaited by another routine,
/// started on a component, or stepped as a SteppedRoutine.
///
/// It takes its arguments by value and is never a capturing lambda. An exception ends it and its callers. A member
/// routine ends when its object is destroyed; a caller that waits for it then goes on, unless it needed a result.
template <class Result>
class [[nodiscard]] RoutineOf : public AnyRoutine {
public:
    struct promise_type : RoutineFrame, detail::ResultSlot<Result> {
        promise_type() = default;

        template <class... Arguments>
        explicit promise_type(Arguments&... arguments) : RoutineFrame(arguments...) {}

        RoutineOf get_return_object() {
            handle = std::coroutine_handle<promise_type>::from_promise(*this);
            RoutineOf routine;
            routine.m_Frame = this;
            return routine;
        }
    };

    bool await_ready() const { return m_Frame == nullptr; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().chain->Enter(m_Frame);
    }

    Result await_resume() {
        if constexpr (!std::is_void_v<Result>) {
            if (!m_Frame) detail::ThrowResultLost();
            return std::move(*static_cast<promise_type*>(m_Frame)->result);
        }
    }
};

using Routine = RoutineOf<void>;

/// Names a routine that runs on a component. Dropping the handle does not stop it; awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineChain> chain) : m_Chain(std::move(chain)) {}

    bool IsRunning() const;
    void Stop() const;
    Until operator co_await() const;

private:
    std::weak_ptr<RoutineChain> m_Chain;
};

/// A routine that its holder advances by hand. It may be dropped in mid-wait, even by itself.
class SteppedRoutine {
public:
    SteppedRoutine() = default;
    explicit SteppedRoutine(AnyRoutine routine) : m_Chain(std::move(routine).IntoChain()) {}
    SteppedRoutine(SteppedRoutine&&) noexcept = default;
    SteppedRoutine& operator=(SteppedRoutine&& other) noexcept;
    ~SteppedRoutine();

    /// Runs to the next wait if the present one is over. False once the routine has ended.
    bool Step();

    bool IsDone() const { return !m_Chain || m_Chain->IsDone(); }
    std::string_view Kind() const { return m_Chain ? m_Chain->Kind() : std::string_view(); }

    /// The routine inside which it is waiting, for diagnostics.
    std::string_view InnermostKind() const { return m_Chain ? m_Chain->InnermostKind() : std::string_view(); }

private:
    std::shared_ptr<RoutineChain> m_Chain;
};

} // namespace engine
