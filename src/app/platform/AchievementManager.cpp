/*
 * Gives the game static calls for achievements that find the singleton and its platform, then
 * forward to it. OnStarted creates the platform and activates it; until then calls find none and
 * fall through. Showing or reporting achievements also requires a signed-in player, which IsActive
 * asks of the platform each time.
 */
#include "app/platform/AchievementManager.h"

#include "app/platform/AchievementPlatformAndroid.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterGoogleRewardData.h"
#include "engine/scene/Describe.h"

DESCRIBE(AchievementManager, Component) {}

namespace {

// In percent, as Progress expects.
constexpr float Complete = 100;

} // namespace

void AchievementManager::OnStarted() {
    Log(LogLevel::Info, "Create AchievementPlatformAndroid");
    // Must come before Activate, which without a platform only logs.
    mPlatform = std::make_unique<AchievementPlatformAndroid>();
    Log(LogLevel::Info, "Activate");
    Activate();
}

AchievementPlatform* AchievementManager::Platform() {
    if (!isExist()) {
        Log(LogLevel::Info, "AchievementManager:Instance is null.");
        return nullptr;
    }
    // The manager keeps ownership, so callers use the pointer at once and do not store it.
    AchievementPlatform* platform = Instance()->mPlatform.get();
    if (!platform) Log(LogLevel::Info, "AchievementManager:mPlatform is null");
    return platform;
}

void AchievementManager::SignIn(const Callback<void(bool)>& callback) {
    AchievementPlatform* platform = Platform();
    // Answers no instead of staying silent, so a caller waiting for the callback can go on.
    if (!platform) return callback(false);
    Log(LogLevel::Info, "AchievementManager:SignIn Start.");
    platform->SignIn(callback);
}

void AchievementManager::SingOut() {
    AchievementPlatform* platform = Platform();
    if (!platform) return;
    Log(LogLevel::Info, "AchievementManager:SignOut Start.");
    platform->SignOut();
}

bool AchievementManager::IsNowSignIn() {
    AchievementPlatform* platform = Platform();
    return platform && platform->NowSignIn();
}

bool AchievementManager::IsActive() {
    const bool isActive = isExist() && Instance()->Authenticated();
    Log(LogLevel::Info, std::string("Google Authenticated is ") + (isActive ? "true" : "false"));
    return isActive;
}

void AchievementManager::CheckUnlockAchievement(int nowRank) {
    if (IsActive() && Instance()->mPlatform) Instance()->CheckAndUnlockAchevement(nowRank);
}

void AchievementManager::ShowAchievements() {
    if (IsActive() && Instance()->mPlatform) Instance()->mPlatform->ShowAchievementsUI();
}

void AchievementManager::Activate() {
    if (mPlatform) {
        mPlatform->Actiavate();
    } else {
        Log(LogLevel::Info, "mPlatform is null.");
    }
}

bool AchievementManager::Authenticated() const {
    return mPlatform && mPlatform->Authenticated();
}

// Uses mPlatform without a check, so the caller must have made sure of it, as
// CheckUnlockAchievement does.
void AchievementManager::CheckAndUnlockAchevement(int nowRank) {
    Log(LogLevel::Info, "CheckAndUnlockAchevement nowrank " + std::to_string(nowRank));
    for (const auto* achievement : Master().GetGoogleRewardData()) {
        // At rank 10, achievements for ranks 5 and 10 are reported and one for 15 is skipped.
        // Skipping instead of stopping means the records need not be sorted by rank.
        if (achievement->Rank > nowRank) continue;
        mPlatform->Progress(achievement->UniqueIDProduct, Complete);
        Log(LogLevel::Info, "googleReward Progress " + achievement->UniqueIDProduct);
    }
}
