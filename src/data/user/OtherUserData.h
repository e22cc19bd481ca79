#pragma once

#include "data/user/DecopartsOwner.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"

/// A player whose map is being visited, and what the visitor has done there.
class OtherUserData : public DecopartsOwner {
public:
    static constexpr int StatusFriend = 1;
    static constexpr int MaxHarvestCount = 5;

    OtherUserData(UserProfileData profile, int friendStatus, bool goodEnable);

    UserProfileData& Profile() { return m_Profile; }
    /// Empty until the map has loaded.
    UserBoardData& Board() { return m_Board; }
    /// Takes what a map load has brought.
    void DataUpdate(UserBoardData board, const std::vector<UserDecopartsData>& decorations,
                    std::vector<int> harvestedIds);

    int FriendStatus() const { return m_FriendStatus; }
    int SetFriendStatus(int status) { return m_FriendStatus = status; }
    bool IsFriend() const { return m_FriendStatus == StatusFriend; }
    bool IsGoodEnable() const { return m_GoodEnable; }
    void SetGoodEnable(bool enable) { m_GoodEnable = enable; }

    const std::vector<int>& HarvestedDecoID() const { return m_HarvestedId; }
    void AddHarvestedDecoID(const std::vector<int>& uniqueIds);
    /// Gives back a harvest that the server refused.
    void RemoveHarvestedDecoID(int uniqueId);
    /// How many more decorations the visitor may harvest.
    int LastHarvestCount() const;

private:
    UserProfileData m_Profile;
    UserBoardData m_Board;
    int m_FriendStatus;
    bool m_GoodEnable;
    std::vector<int> m_HarvestedId;
};
