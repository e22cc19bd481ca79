#include "app/adverts/AdCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"

void NetworkRequestAdCheck::Perther(const Response& answer) {
    MyBoard().AdStatusDatas.clear();
    for (const AdBonusContents& bonus : answer.Contents) {
        const bool isPlayable = std::ranges::count(answer.isGet, bonus.cm_id) == 0;
        MyBoard().AddAdStatus(bonus.cm_id, isPlayable, bonus.category, bonus.item_id, bonus.count);
    }
}
