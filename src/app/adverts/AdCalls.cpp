#include "app/adverts/AdCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "missions/UnreadRewards.h"

namespace {

/// Whether the spot of CM_ID may be played. Where the list of claimed spots left some out, a spot that it does not
/// name keeps what the device holds, and is not offered where the device holds nothing: it may have been claimed.
bool IsPlayable(const NetworkRequestAdCheck& request, const NWAdCheck::Response& answer, int cmId) {
    if (std::ranges::count(answer.isGet, cmId) > 0) return false;
    if (!request.HasLeftRowsOut("isGet")) return true;
    const auto held = MyBoard().GetAdStatusFromCmId(cmId);
    return held && held->IsPlayable;
}

} // namespace

void NetworkRequestAdCheck::Perther(const Response& answer) {
    if (!HasLeftRowsOut()) MyBoard().AdStatusDatas.clear();
    for (const AdBonusContents& bonus : answer.Contents) {
        const bool isPlayable = IsPlayable(*this, answer, bonus.cm_id);
        MyBoard().AddAdStatus(bonus.cm_id, isPlayable, bonus.category, bonus.item_id, bonus.count);
    }
}

// The server has paid the bonus, so the player's copy follows at once.
void NetworkRequestAdGet::Perther(const Response& answer) {
    for (const AdBonusContents& bonus : answer.Contents) {
        MyData().AddRewardItem(static_cast<GameDefs::RewardItemType>(bonus.category), bonus.item_id, bonus.count);
    }
    if (HasLeftRowsOut("Contents")) ReadBackUnreadRewards();
}
