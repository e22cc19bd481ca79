#include "board/turn/dice/DiceCalls.h"

#include "data/defs/GameDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"

NetworkRequestDiceRecovery::NetworkRequestDiceRecovery(bool useTicket) : NetworkRequest(useTicket ? 0 : 1) {
    if (useTicket) {
        SetPrice({"dice_ticket_num", 1});
    } else {
        SetPrice({"purrel_gems_num", UserProfileData::NUMMOVE_RECOVERY_GEMS});
    }
    AddGain({"movable_count_remain", MyProfile().m_MaxMove, GameDefs::MaxValue::Dice});
}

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
