#include "app/adverts/AdCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"

void NetworkRequestAdCheck::Perther(const Response& answer) {
    if (!HasLeftRowsOut()) MyBoard().AdStatusDatas.clear();
    for (const AdBonusContents& bonus : answer.Contents) {
        const bool isPlayable = std::ranges::count(answer.isGet, bonus.cm_id) == 0;
        MyBoard().AddAdStatus(bonus.cm_id, isPlayable, bonus.category, bonus.item_id, bonus.count);
    }
}

// The server has paid the bonus, so the player's copy follows at once.
void NetworkRequestAdGet::Perther(const Response& answer) {
    for (const AdBonusContents& bonus : answer.Contents) {
        MyData().AddRewardItem(static_cast<GameDefs::RewardItemType>(bonus.category), bonus.item_id, bonus.count);
    }
}
