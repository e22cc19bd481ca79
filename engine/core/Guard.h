#pragma once

#include <functional>

namespace engine {

/// Gives something back on every way out of a scope, also when a routine is stopped in mid-wait.
class [[nodiscard]] Guard {
public:
    Guard() = default;
    explicit Guard(std::function<void()> giveBack);
    Guard(Guard&& other) noexcept;
    Guard& operator=(Guard&& other) noexcept;
    ~Guard();

    /// Gives back now. Following an empty Ref is no fault here: what was taken has gone with its owner.
    void Release();

    /// Never gives back.
    void Dismiss();

private:
    std::function<void()> m_GiveBack;
};

Guard Finally(std::function<void()> giveBack);

/// Raises `flag` until the guard goes. A routine may hold a flag of its own component, whose memory outlasts it.
Guard Hold(bool& flag);

} // namespace engine
