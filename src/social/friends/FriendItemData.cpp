/*
 * Returns the first set of the user's first matching entry, or an empty one without a match.
 */
#include "social/friends/FriendItemData.h"

std::vector<int> CordeSetOf(const std::string& userId, const std::vector<CordeInfo>& cordes) {
    const auto entry = std::ranges::find(cordes, userId, &CordeInfo::UserId);
    if (entry == cordes.end() || entry->CordeList.empty()) return {};
    return entry->CordeList.front().CordeSet;
}
