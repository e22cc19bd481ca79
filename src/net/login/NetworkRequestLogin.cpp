/*
 * Stores a login answer in the user data, the in-game clock and the profile, then reports the
 * login if the request was made for that. The report comes last because it reads the counters and
 * the display id that were stored just before.
 */
#include "net/login/NetworkRequestLogin.h"

#include "app/platform/Analytics.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/device/UsageEvents.h"
#include "engine/util/Clock.h"
#include "foundation/InGameDateTime.h"
#include "net/login/ProfileCounters.h"

namespace {

constexpr int OtokuBonusDays = 30;

void ReportLogin(const UserProfileData& profile) {
    Analytics::CustomEvent("OnLoggedIn", {{"UserID", profile.m_UserDisplayID},
                                          {"UserLevel", profile.m_UserLevel},
                                          {"AppleMax", profile.m_MaxApple},
                                          {"HaveApple", profile.m_Apple},
                                          {"HappyPoint_All", profile.m_HappyPoint[0]},
                                          {"NumHaveDeco", profile.NumMove()},
                                          {"NumDiamond", profile.m_Gem},
                                          {"NumCoin", profile.m_Coin},
                                          {"Hour", Service<Clock>().Now().Hour()}});
    // The login answer carries no board position, so this is the one already held.
    Analytics::CustomEvent("OnLoggeInPosition", Vec3(MyBoard().Position.x, MyBoard().Position.y, 0));

    auto& attribution = Service<AttributionService>();
    attribution.SetUserId(profile.m_UserDisplayID);
    if (!MyData().IsMovieDisplayed) attribution.Send("af_login");
}

} // namespace

void NetworkRequestLogin::Perther(const Response& answer) {
    const UserInfo& user = answer.User_info;
    MyData().AccessPassword = user.password;
    // This is the time on the device's Clock service, not the server_time of the answer.
    MyData().AccessPasswordUpdateTime = Service<Clock>().Now().Ticks();
    if (InGameDateTime::isExist()) InGameDateTime::Instance()->SetBaseTime(answer.server_time);

    UserProfileData& profile = MyProfile();
    TakeAllCounters(profile, user);
    profile.m_UserID = user.user_id;
    profile.m_UserDisplayID = user.display_id;
    profile.m_UserMessage = user.mutter;
    // If the count was left out of the answer, the default 0 must not overwrite the one held.
    if (!HasLeftRowsOut("GoodCount")) profile.m_GoodPoint = answer.GoodCount;
    profile.TakeSelectedWear(user.current_coordi_no);

    // The comparison is strict: 30 leaves the notice off and 31 turns it on.
    profile.m_IsNoticeOtokuBonusFlag = answer.bonus_30_diff > OtokuBonusDays;
    // The read mark is cleared while the notice is off, so that it counts as unread when it next
    // comes on.
    if (!profile.m_IsNoticeOtokuBonusFlag) profile.m_IsAlreadyReadOtokuBonusFlag = false;
    if (m_WakeWebInfo) ReportLogin(profile);
}
