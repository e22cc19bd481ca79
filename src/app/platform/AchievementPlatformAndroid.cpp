/*
 * Passes achievement calls to the device's games service, which is looked up anew at each use and
 * may be absent. Authenticated is the gate: it is true only when the service exists and is signed
 * in, so code behind it uses the service without a null check.
 */
#include "app/platform/AchievementPlatformAndroid.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterGoogleRewardData.h"
#include "engine/device/Achievements.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"

namespace {

// The ids run on from the first: 10102 for a reached achievement, 10103 for one still ahead.
enum TitleText { AchievementsTitle = 10101, AchievementReached, AchievementAhead };

Achievements* Service() {
    return FindService<Achievements>();
}

std::string Answer(bool isYes) {
    return isYes ? "true" : "false";
}

} // namespace

void AchievementPlatformAndroid::Actiavate() {
    Log(LogLevel::Info, "AchievementPlatformAndroid Start");
    if (!Service()) Log(LogLevel::Warning, "AchievementPlatformAndroid: the device has no games service");
}

void AchievementPlatformAndroid::SignIn(const Callback<void(bool)>& callback) {
    if (Authenticated()) return callback(true);
    m_nowSignIn = true;
    if (Service()) Service()->SignIn();
    // Cleared before the callback runs, so a callback that asks NowSignIn gets false.
    m_nowSignIn = false;
    // Read back from the service, so a missing service or a refused sign-in both answer false.
    const bool isSignedIn = Authenticated();
    callback(isSignedIn);
    Log(LogLevel::Info, "AchievementPlatformAndroid SignIn " + Answer(isSignedIn));
}

void AchievementPlatformAndroid::SignOut() {
    if (Service()) Service()->SignOut();
    Log(LogLevel::Info, "Now Sign Out. Authenticated is" + Answer(Authenticated()));
}

void AchievementPlatformAndroid::Progress(const std::string& id, float value) {
    if (Authenticated()) Service()->Report(id, value);
}

void AchievementPlatformAndroid::ShowAchievementsUI() {
    if (!Authenticated()) return;
    std::string lines;
    for (const auto* achievement : Master().GetGoogleRewardData()) {
        const bool isReached = Service()->Progress().contains(achievement->UniqueIDProduct);
        const int textId = isReached ? AchievementReached : AchievementAhead;
        if (!lines.empty()) lines += '\n';
        // The text is a pattern that takes the rank, giving one line for each achievement.
        lines += Format(Master().GetText(TextCategory::Title, textId), achievement->Rank);
    }
    OpenMessage(Master().GetText(TextCategory::Title, AchievementsTitle), lines);
}

bool AchievementPlatformAndroid::Authenticated() const {
    const bool isSignedIn = Service() && Service()->IsSignedIn();
    Log(LogLevel::Info, "AchievementPlatformAndroid Authenticated " + Answer(isSignedIn));
    return isSignedIn;
}
