#include "net/login/ProfileCounters.h"

#include "data/defs/TutorialDefs.h"
#include "data/user/UserProfileData.h"
#include "data/wire/UserInfo.h"

void TakeBasicCounters(UserProfileData& profile, const UserInfo& user) {
    profile.m_UserName = user.user_name;
    profile.m_UserLevel = user.user_level;
    profile.m_NowExp = user.exp_point;
    profile.TakeMoves(user);
    profile.TakeWallet(user);
}

void TakeAllCounters(UserProfileData& profile, const UserInfo& user) {
    TakeBasicCounters(profile, user);
    profile.RecoveryRemainTimeDirectSet(user.last_movable_count_update);
    profile.m_HappyPoint[0] = user.happy_point;
    profile.m_RecoveryTicket = user.dice_ticket_num;
    profile.m_PlayWorld = user.current_world_no;
    profile.m_FriendPoint = user.friend_point;
    profile.m_Ticket = user.gacha_ticket;
    profile.m_TutorialServerPlayNumber = user.tutorial_num;
    profile.m_TutorialEnd = user.tutorial_end != 0;
    // An account that finished the tutorial on another device must not find it unfinished here, or every lock of the
    // tutorial would stay on with no step to lift it.
    if (profile.m_TutorialEnd) profile.m_TutorialID = TutorialDefs::TutorialEndNo;
}
