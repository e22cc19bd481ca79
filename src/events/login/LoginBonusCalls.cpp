/*
 * Turns the server's answer to the check into the profile's login-bonus state, a due sheet taking
 * precedence over banners.
 */
#include "events/login/LoginBonusCalls.h"

#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

void NetworkRequestLoginBonusCheck::Perther(const Response& answer) {
    const NWLoginBonusCheck::Result due(answer);

    UserProfileData& profile = MyProfile();
    profile.m_IsLoginBonus = false;
    // An id of 0 counts as due, -1 does not.
    if (due.login_bonus_info && due.login_bonus_info->login_bonus_id >= 0) {
        profile.m_IsLoginBonus = true;
        profile.m_LoginBonusInfo = due.login_bonus_info;
        profile.m_LoginBonusContents = due.login_bonus_contents;
        profile.m_LoginBonusPickups = due.login_bonus_pickups;
    } else if (!due.login_bonus_pickups.empty()) {
        // Banners wait until no sheet is due.
        profile.m_IsLoginBonus = true;
        // The old sheet is removed, so that the flag now stands for banners alone.
        profile.m_LoginBonusInfo.reset();
        profile.m_LoginBonusContents.clear();
        profile.m_LoginBonusPickups = due.login_bonus_pickups;
    }
}
