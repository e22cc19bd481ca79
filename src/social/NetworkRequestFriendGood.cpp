/*
 * Adds the answered points to the player's own profile, and the same amount to the friend's if
 * that player's data is loaded.
 */
#include "social/NetworkRequestFriendGood.h"

#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"

void NetworkRequestFriendGood::Perther(const Response& answer) {
    MyProfile().AddFriendPoint(answer.Friend_point);
    const auto& others = OtherUserDataManager::Instance();
    if (others && others->IsLoadedUserData(m_Param.friend_user_id))
        others->GetUserData(m_Param.friend_user_id)->Profile().AddFriendPoint(answer.Friend_point);
}
