/*
 * Copies account answers into the player's profile. A new account and a transferred one take the
 * basic counters, the user id and the chosen wear set, while a recovery takes only the remaining
 * moves.
 */
#include "net/login/AccountCalls.h"

#include "data/user/UserProfileData.h"
#include "net/login/ProfileCounters.h"

void NetworkRequestInitReg::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    TakeBasicCounters(profile, answer.User_info);
    profile.m_UserID = answer.User_info.user_id;
    profile.m_UserDisplayID = answer.User_info.display_id;
    // Unlike the login, this answer's set number is taken as it stands.
    const int wear = answer.User_info.current_coordi_no;
    // A number that is not a wear set becomes 0, so the first set is worn.
    profile.m_SelectedWear = UserProfileData::IsWearSet(wear) ? wear : 0;
}

void NetworkRequestInitChange::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    TakeBasicCounters(profile, answer.User_info);
    profile.m_UserID = answer.User_info.user_id;
    profile.m_PlayWorld = answer.User_info.current_world_no;
    profile.TakeSelectedWear(answer.User_info.current_coordi_no);
}

void NetworkRequestRecovery::Perther(const Response& answer) {
    MyProfile().InitialMoveNum(answer.User_info.movable_count_remain);
}
