/*
 * Keeps what is known of a visited player: the profile is there from the start, while board,
 * decorations and harvests are replaced whole by DataUpdate.
 */
#include "data/user/OtherUserData.h"

#include "data/user/Search.h"

OtherUserData::OtherUserData(UserProfileData profile, int friendStatus, bool goodEnable)
    : m_Profile(std::move(profile)), m_FriendStatus(friendStatus), m_GoodEnable(goodEnable) {}

void OtherUserData::DataUpdate(UserBoardData board, const std::vector<UserDecopartsData>& decorations,
                               std::vector<int> harvestedIds) {
    m_Board = std::move(board);
    ReplaceDecoparts(decorations);
    m_HarvestedId = std::move(harvestedIds);
}

void OtherUserData::AddHarvestedDecoID(const std::vector<int>& uniqueIds) {
    for (const int id : uniqueIds) {
        if (!Contains(m_HarvestedId, id)) m_HarvestedId.push_back(id);
    }
}

// Erases the first match, which is enough for ids that AddHarvestedDecoID let in once. An unknown
// id changes nothing.
void OtherUserData::RemoveHarvestedDecoID(int uniqueId) {
    const auto found = std::ranges::find(m_HarvestedId, uniqueId);
    if (found != m_HarvestedId.end()) m_HarvestedId.erase(found);
}

int OtherUserData::LastHarvestCount() const {
    // The size is cast before the subtraction, since an unsigned one would wrap. With 7 ids, 5 - 7
    // gives -2, which becomes 0.
    return std::max(MaxHarvestCount - static_cast<int>(m_HarvestedId.size()), 0);
}
