#pragma once

#include "app/platform/AchievementPlatform.h"
#include "foundation/SingletonComponent.h"

/// Reports the player's levels to the device's achievements service. Without the manager or its platform, or signed
/// out, its operations do nothing.
class AchievementManager : public App::SingletonComponent<AchievementManager> {
public:
    /// The callback learns whether the player is signed in; without a platform it is told no.
    static void SignIn(const Callback<void(bool)>& callback = {});
    static void SingOut();
    static bool IsNowSignIn();
    static bool IsActive();

    /// Reports as complete every achievement that this level has reached.
    static void CheckUnlockAchievement(int nowRank);
    /// Opens the service's list of the achievements and how far each has come.
    static void ShowAchievements();

    void Activate();
    bool Authenticated() const;

    void OnStarted() override;

private:
    DESCRIBED;

    /// The manager's platform; null, with a log line saying what is missing, without the manager or its platform.
    static AchievementPlatform* Platform();
    /// Reached achievements are reported again at every call; the service keeps the best.
    void CheckAndUnlockAchevement(int nowRank);

    std::unique_ptr<AchievementPlatform> mPlatform;
};
