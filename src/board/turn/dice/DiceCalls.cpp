#include "board/turn/dice/DiceCalls.h"

#include "data/defs/GameDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "foundation/InGameDateTime.h"

namespace {

/// The instant from which the moves come back after a throw: the answer's, or where it cannot say, the device's own,
/// as the clock that runs goes on and a stopped one starts with the move that the throw spent.
std::string MoveClockAfterAThrow(const UserInfo& answered, const UserProfileData& before) {
    if (!answered.last_movable_count_update.empty()) return answered.last_movable_count_update;
    const bool isStopped = before.m_NumMoveUpdateAt == UserProfileData::StoppedClock;
    return isStopped ? GameNow().ToString() : before.m_NumMoveUpdateAt;
}

} // namespace

NetworkRequestDiceUse::NetworkRequestDiceUse() {
    SetPrice({"movable_count_remain", 1});
}

NetworkRequestDiceRecovery::NetworkRequestDiceRecovery(bool useTicket) : NetworkRequest(useTicket ? 0 : 1) {
    if (useTicket) {
        SetPrice({"dice_ticket_num", 1});
    } else {
        SetPrice({"purrel_gems_num", UserProfileData::NUMMOVE_RECOVERY_GEMS});
    }
    AddGain({"movable_count_remain", MyProfile().m_MaxMove, GameDefs::MaxValue::Dice});
}

void NetworkRequestDiceUse::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    const std::string clock = MoveClockAfterAThrow(answer.User_info, profile);
    profile.TakeMoves(answer.User_info);
    profile.RecoveryRemainTimeDirectSet(clock);
}

void NetworkRequestDiceRecovery::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    profile.InitialMoveNum(answer.User_info.movable_count_remain);
    profile.m_Gem = answer.User_info.purrel_gems_num;
    profile.m_RecoveryTicket = answer.User_info.dice_ticket_num;
}
