/*
 * Reaches the player's records through the one data hub. The narrower getters go through MyData(),
 * so a missing hub throws in them too.
 */
#include "data/user/MyData.h"

#include "data/user/UserDataManager.h"

UserDataManager& MyData() {
    const auto hub = UserDataManager::Instance();
    if (!hub) throw std::logic_error("The user's data is needed before its manager exists");
    return *hub;
}

UserProfileData& MyProfile() {
    return MyData().Profile();
}

UserBoardData& MyBoard() {
    return MyData().Board();
}

UserItemData& MyItems() {
    return MyData().Items();
}

UserMissionData& MyMissions() {
    return MyData().Mission();
}
