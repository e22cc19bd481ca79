#include "events/login/LoginBonusCalls.h"

#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

void NetworkRequestLoginBonusCheck::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    profile.m_IsLoginBonus = false;
    if (answer.LoginBonus && answer.LoginBonus->login_bonus_id >= 0) {
        profile.m_IsLoginBonus = true;
        profile.m_LoginBonusInfo = answer.LoginBonus;
        profile.m_LoginBonusContents = answer.Contents;
        profile.m_LoginBonusPickups = answer.Pickup;
    } else if (!answer.Pickup.empty()) {
        // Banners wait until no sheet is due.
        profile.m_IsLoginBonus = true;
        profile.m_LoginBonusInfo.reset();
        profile.m_LoginBonusContents.clear();
        profile.m_LoginBonusPickups = answer.Pickup;
    }
}
