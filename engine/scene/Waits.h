#pragma once

#include "engine/scene/RoutineChain.h"

#include <functional>

namespace engine {

/// Something a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
class [[nodiscard]] Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual bool IsForEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().chain->WaitFor(*this);
    }
};

class [[nodiscard]] NextFrame : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Until this frame has been drawn.
class [[nodiscard]] EndOfFrame : public NextFrame {
public:
    bool IsForEndOfFrame() const override { return true; }
};

class [[nodiscard]] Frames : public Wait {
public:
    explicit Frames(int count) : m_Left(count) {}
    bool await_ready() const { return m_Left <= 0; }
    bool IsOver() override { return --m_Left <= 0; }

private:
    int m_Left;
};

/// For a span of game time, and at least until the next frame.
class [[nodiscard]] Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double m_End;
};

/// The same, whatever the time scale.
class [[nodiscard]] UnscaledSeconds : public Wait {
public:
    explicit UnscaledSeconds(double seconds);
    bool IsOver() override;

private:
    double m_End;
};

/// Until a condition holds; not at all when it holds already.
class [[nodiscard]] Until : public Wait {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}
    bool await_ready() { return IsOver(); }
    bool IsOver() override { return m_Condition(); }

private:
    std::function<bool()> m_Condition;
};

/// For as long as a condition, or a flag that outlives the wait, holds.
class [[nodiscard]] While : public Until {
public:
    template <std::predicate Condition>
    explicit While(Condition condition) : Until([condition] { return !condition(); }) {}
    explicit While(const bool& flag);
    explicit While(const bool&& flag) = delete;
};

} // namespace engine
