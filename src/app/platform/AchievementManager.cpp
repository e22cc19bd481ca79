#include "app/platform/AchievementManager.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterGoogleRewardData.h"
#include "engine/device/Achievements.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(AchievementManager, Component) {}

namespace {

constexpr float Complete = 100;

enum TitleText { AchievementsTitle = 10101, AchievementReached, AchievementAhead };

Achievements* Platform() {
    return AchievementManager::isExist() ? FindService<Achievements>() : nullptr;
}

} // namespace

void AchievementManager::SignIn(const Callback<void(bool)>& callback) {
    if (Platform()) Platform()->SignIn();
    callback(IsActive());
}

void AchievementManager::SingOut() {
    if (Platform()) Platform()->SignOut();
}

bool AchievementManager::IsActive() {
    return Platform() && Platform()->IsSignedIn();
}

void AchievementManager::CheckUnlockAchievement(int nowRank) {
    if (!IsActive()) return;
    for (const auto* achievement : Master().GetGoogleRewardData()) {
        if (achievement->Rank <= nowRank) Platform()->Report(achievement->UniqueIDProduct, Complete);
    }
}

void AchievementManager::ShowAchievements() {
    if (!IsActive()) return;
    std::string lines;
    for (const auto* achievement : Master().GetGoogleRewardData()) {
        const bool isReached = Platform()->Progress().contains(achievement->UniqueIDProduct);
        const int textId = isReached ? AchievementReached : AchievementAhead;
        if (!lines.empty()) lines += '\n';
        lines += Format(Master().GetText(TextCategory::Title, textId), achievement->Rank);
    }
    OpenMessage(Master().GetText(TextCategory::Title, AchievementsTitle), lines);
}
