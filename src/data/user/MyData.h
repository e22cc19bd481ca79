#pragma once

// Short ways to the data of the player who runs the game. Each throws when the data hub does not exist.

class UserBoardData;
class UserDataManager;
class UserItemData;
class UserMissionData;
class UserProfileData;

UserDataManager& MyData();
UserProfileData& MyProfile();
UserBoardData& MyBoard();
UserItemData& MyItems();
UserMissionData& MyMissions();
