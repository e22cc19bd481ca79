#include "social/friends/FriendTabParts.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"

DESCRIBE(FriendTabParts, Component) {
    FIELD(CanGreedNumText);
    FIELD(FriendNumText);
}

using namespace MasterTextHomeDefine;

void FriendTabParts::Setup(const NWFriendTabListGet::Response& answer) {
    SetActive(true);
    UpdateWishNum(answer.TodaySendMax - answer.TodaySend);
    FriendNumText->SetText(Format(HomeText(FRIEND_FRIEND_NUM), answer.FriendCount, answer.FriendCountMax));
}

void FriendTabParts::UpdateWishNum(int left) {
    CanGreedNumText->SetText(Format(HomeText(FRIEND_GREED_NUM), left));
}
