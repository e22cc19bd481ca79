#pragma once

#include "engine/device/Journal.h"

#include <map>

namespace engine {

/// The service that keeps the player's achievements, in its journal. Signing in needs no account and always succeeds.
class Achievements {
public:
    explicit Achievements(Journal journal);

    void SignIn() { m_IsSignedIn = true; }
    void SignOut() { m_IsSignedIn = false; }
    bool IsSignedIn() const { return m_IsSignedIn; }

    /// Ignored while signed out, and when it is no gain.
    void Report(const std::string& id, float percent);
    /// The percent reached of each achievement that was ever reported.
    const std::map<std::string, float>& Progress() const { return m_Progress; }

private:
    Journal m_Journal;
    std::map<std::string, float> m_Progress;
    bool m_IsSignedIn = false;
};

} // namespace engine
