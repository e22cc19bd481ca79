/*
 * Runs a stored function once, on Release or destruction, unless it is dismissed or moved to
 * another guard first.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <utility>

namespace engine {

Guard::Guard(std::function<void()> giveBack) : m_GiveBack(std::move(giveBack)) {}

Guard::Guard(Guard&& other) noexcept : m_GiveBack(std::exchange(other.m_GiveBack, nullptr)) {}

Guard& Guard::operator=(Guard&& other) noexcept {
    Release();
    m_GiveBack = std::exchange(other.m_GiveBack, nullptr);
    return *this;
}

Guard::~Guard() {
    Release();
}

void Guard::Release() {
    // Emptied before the call, so that a function that reaches this guard again does not run
    // twice.
    const auto giveBack = std::exchange(m_GiveBack, nullptr);
    if (!giveBack) return;
    try {
        giveBack();
    } catch (const EmptyRefError&) {
        return;
    } catch (...) {
        // Nothing may escape here, because an exception leaving a destructor ends the program.
        LogCurrentException("a guard");
    }
}

void Guard::Dismiss() {
    m_GiveBack = nullptr;
}

Guard Finally(std::function<void()> giveBack) {
    return Guard(std::move(giveBack));
}

Guard Hold(bool& flag) {
    flag = true;
    // Lowers the flag to false whatever it was before, so of two holds on one flag the first to go
    // lowers it.
    return Guard([&flag] { flag = false; });
}

} // namespace engine
