#include "board/turn/dice/DiceCalls.h"

#include "data/user/UserProfileData.h"

void NetworkRequestDiceUse::Perther(const Response& answer) {
    MyProfile().TakeMoves(answer.User_info);
    MyProfile().RecoveryRemainTimeDirectSet(answer.User_info.last_movable_count_update);
}

void NetworkRequestDiceRecovery::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    profile.InitialMoveNum(answer.User_info.movable_count_remain);
    profile.m_Gem = answer.User_info.purrel_gems_num;
    profile.m_RecoveryTicket = answer.User_info.dice_ticket_num;
}
