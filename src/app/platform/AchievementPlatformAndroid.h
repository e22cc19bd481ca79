#pragma once

#include "app/platform/AchievementPlatform.h"

/// The device's own games service. Its achievements screen lists each achievement with the level that reaches it.
class AchievementPlatformAndroid : public AchievementPlatform {
public:
    void Actiavate() override;
    /// Asks the service only when the player is not signed in yet.
    void SignIn(const Callback<void(bool)>& callback) override;
    void SignOut() override;
    /// Ignored while signed out; nothing waits for the service's answer.
    void Progress(const std::string& id, float value) override;
    void ShowAchievementsUI() override;
    bool Authenticated() const override;
    bool NowSignIn() const override { return m_nowSignIn; }

private:
    bool m_nowSignIn = false;
};
