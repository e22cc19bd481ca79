#pragma once

#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"

/// A copy of the player's four records, to begin each input from the same data.
class PlayerSnapshot {
public:
    static PlayerSnapshot Take();
    void Restore() const;

private:
    UserProfileData m_Profile;
    UserBoardData m_Board;
    UserItemData m_Items;
    UserMissionData m_Mission;
};
