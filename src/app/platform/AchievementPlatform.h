#pragma once

#include "foundation/Engine.h"

/// The games service that keeps the player's achievements, as the achievement manager speaks to it. This base stands
/// for a device without one: nobody is ever signed in, and a sign-in answers false.
class AchievementPlatform {
public:
    virtual ~AchievementPlatform() = default;

    virtual void Actiavate() {}
    /// The callback learns whether the player is signed in afterwards.
    virtual void SignIn(const Callback<void(bool)>& callback) { callback(false); }
    virtual void SignOut() {}
    /// `value` is a percentage.
    virtual void Progress(const std::string& /*id*/, float /*value*/) {}
    virtual void ShowAchievementsUI() {}
    virtual bool Authenticated() const { return false; }
    /// A sign-in is under way.
    virtual bool NowSignIn() const { return false; }
};
