/*
 * Writes the friend count and the wishes left; the latter has its own method, so it can change
 * without a new list answer.
 */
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

void FriendTabParts::Setup(const NWFriendTabListGet::Result& answer) {
    SetActive(true);
    // The answer counts wishes sent, the text those left: 3 sent of 10 shows 7.
    UpdateWishNum(answer.today_send_max - answer.today_send);
    FriendNumText->SetText(Format(HomeText(FRIEND_FRIEND_NUM), answer.friend_count, answer.friend_count_max));
}

void FriendTabParts::UpdateWishNum(int left) {
    CanGreedNumText->SetText(Format(HomeText(FRIEND_GREED_NUM), left));
}
