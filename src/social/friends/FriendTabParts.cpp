#include "social/friends/FriendTabParts.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"

DESCRIBE(FriendTabParts, Component) {
    FIELD(m_CanGreedNumText);
    FIELD(m_FriendNumText);
}

using namespace MasterTextHomeDefine;

void FriendTabParts::Setup(const NWFriendTabListGet::Response& answer) {
    SetActive(true);
    UpdateWishNum(answer.TodaySendMax - answer.TodaySend);
    m_FriendNumText->SetText(Format(HomeText(FRIEND_FRIEND_NUM), answer.FriendCount, answer.FriendCountMax));
}

void FriendTabParts::UpdateWishNum(int left) {
    m_CanGreedNumText->SetText(Format(HomeText(FRIEND_GREED_NUM), left));
}
