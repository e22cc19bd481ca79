#pragma once

#include "foundation/SingletonComponent.h"

/// Reports the player's levels to the device's achievements service. Without the manager, or signed out, its
/// operations do nothing.
class AchievementManager : public App::SingletonComponent<AchievementManager> {
public:
    /// The callback learns whether the player is signed in.
    static void SignIn(const Callback<void(bool)>& callback = {});
    static void SingOut();
    static bool IsActive();

    /// Reports as complete every achievement that this level has reached.
    static void CheckUnlockAchievement(int nowRank);
    /// Opens a message with the achievements and how far each has come.
    static void ShowAchievements();
};
