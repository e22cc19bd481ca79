/*
 * Checks the app's dealings with the device: notifications, achievements, the back key, mail links
 * and version numbers. The fixture launches the app for each test. The tests then call the app's
 * classes and compare their answers, or what the device services have recorded, with what is
 * expected.
 */
#include "app/platform/AchievementManager.h"
#include "app/platform/AndroidBackKeyChecker.h"
#include "app/platform/OpenURLWrapper.h"
#include "app/platform/PackageInfo.h"
#include "app/platform/PushNotificationController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterGoogleRewardData.h"
#include "engine/device/Achievements.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Links.h"
#include "engine/device/Notifications.h"
#include "engine/host/Application.h"
#include "engine/util/Clock.h"
#include "tests/support/BuiltContent.h"
#include "tests/support/Journey.h"
#include "ui/screens/MenuSysManager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Platform : public Journey {
protected:
    Platform() { LaunchPrepared(); }

    // The messages are copied before the resume, because resuming empties the schedule.
    static std::vector<std::string> MessagesAtPause() {
        World::Current().NotifyPaused();
        std::vector<std::string> messages;
        for (const auto& notice : Service<Notifications>().Scheduled()) {
            messages.push_back(notice.message);
        }
        World::Current().NotifyResumed();
        return messages;
    }
};

TEST_F(Platform, APauseHandsOverOneNotificationOfEachKind) {
    using enum PushNotificationController::Category;
    PushNotificationController& push = *PushNotificationController::Instance();
    const DateTime now = Service<Clock>().Now();
    // Of the dice messages the later one counts, of the events the earliest still ahead: the one
    // due exactly now has expired, and 3 hours comes before 4.
    push.SchedulingMessage(DiceRecovery, now.AddHours(1), "", "early dice");
    push.SchedulingMessage(DiceRecovery, now.AddHours(2), "", "late dice");
    push.SchedulingMessage(MultiDistination, now, "", "expired event");
    push.SchedulingMessage(MultiDistination, now.AddHours(4), "", "late event");
    push.SchedulingMessage(MultiDistination, now.AddHours(3), "", "early event");

    // The mask acts at the pause and not at the scheduling: an event scheduled before it was set
    // is handed over once it is lifted.
    push.MessageMask(MultiDistination, true);
    EXPECT_THAT(MessagesAtPause(), ElementsAre("late dice"));
    push.MessageMask(MultiDistination, false);
    EXPECT_THAT(MessagesAtPause(), ElementsAre("late dice", "early event"));
    EXPECT_THAT(Service<Notifications>().Scheduled(), IsEmpty());
}

TEST_F(Platform, ALevelUnlocksItsAchievementsOnlyWhileSignedIn) {
    ASSERT_TRUE(Master().LoadFrom(*OpenBuiltContent(), DataCategory::Game));
    const auto rows = Master().GetGoogleRewardData();
    ASSERT_GE(rows.size(), 3u);
    // Asked before the sign-in, this must leave nothing behind: the two entries expected below
    // belong to the later check with the second row's rank.
    AchievementManager::CheckUnlockAchievement(rows[2]->Rank);
    AchievementManager::SignIn();
    AchievementManager::CheckUnlockAchievement(rows[1]->Rank);
    EXPECT_EQ(Service<Achievements>().Progress().size(), 2u);

    AchievementManager::ShowAchievements();
    WaitForDialog(MenuDialogId::Decide);
    Look("Achievements");
}

TEST_F(Platform, ASignInAnswersWhetherThePlayerIsSignedInAndASignOutEndsTheReports) {
    auto answers = std::make_shared<std::vector<bool>>();
    // The callback shares ownership of the list, so the list lasts as long as the callback does.
    const auto note = Callback<void(bool)>::Unowned([answers](bool isSignedIn) { answers->push_back(isSignedIn); });
    AchievementManager::SignIn(note);
    AchievementManager::SignIn(note);
    EXPECT_THAT(*answers, ElementsAre(true, true));
    // False although both calls have answered true, so this does not tell whether the player is
    // signed in.
    EXPECT_FALSE(AchievementManager::IsNowSignIn());

    AchievementManager::SingOut();
    EXPECT_FALSE(AchievementManager::IsActive());
    // With the master data loaded, an empty result comes from the sign-out and not from missing
    // rows.
    ASSERT_TRUE(Master().LoadFrom(*OpenBuiltContent(), DataCategory::Game));
    AchievementManager::CheckUnlockAchievement(1000);
    EXPECT_THAT(Service<Achievements>().Progress(), IsEmpty());
}

TEST_F(Platform, TheFallbackBackKeyQuitsOnlyOnYes) {
    MenuSysManager::SetEnableQuit(false);
    Object::Create("BackKey")->Add<AndroidBackKeyChecker>();
    Step();
    PressKey(Key::Back);
    // Answers no; the next key press must bring the question back for the yes.
    Tap("いいえ");
    EXPECT_FALSE(Service<Application>().IsQuitting());
    PressKey(Key::Back);
    Tap("はい");
    EXPECT_TRUE(Service<Application>().IsQuitting());
}

TEST_F(Platform, MailLinksAreEscaped) {
    // Empty parts are left out of the link. The ampersand inside the body must be escaped, or it
    // would begin another parameter.
    OpenURLWrapper::SendEMail("a@b", "", "");
    OpenURLWrapper::SendEMail("a@b", "", "x&y");
    OpenURLWrapper::SendEMail("a@b", "s t", "x");
    EXPECT_THAT(Service<Links>().Opened(),
                ElementsAre("mailto:a%40b", "mailto:a%40b?body=x%26y", "mailto:a%40b?subject=s%20t&body=x"));
}

TEST_F(Platform, VersionsCompareByNumber) {
    // Missing parts count as 0, so 1.2 satisfies 1.2.0. Parts compare as numbers: 1.9 is older
    // than 1.10, although as text it would sort after it. A requirement with a part that is not a
    // number is expected to fail.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.2", true}, {"1.2", "1.2.1", false}, {"1.2", "1.2.0", true},
        {"1.9", "1.10", false}, {"2.0", "1.10", true},   {"1.2", "1.x", false},
    };
    for (const auto& [installed, required, isModern] : cases) {
        Service<DeviceInfo>().applicationVersion = installed;
        EXPECT_EQ(PackageInfo::IsModern(required), isModern) << installed << " against " << required;
    }
}

} // namespace
