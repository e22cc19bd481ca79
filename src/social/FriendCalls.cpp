/*
 * Converts server answers about other players into the client's form. Outfit set numbers are
 * shifted from counting at 1 to counting at 0, both for the friend lists and for a profile, which
 * is refused if it is incomplete. The dice answer is written into the player's own profile
 * instead, as the move limit, the moves left and the clock time.
 */
#include "social/FriendCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Strings.h"

namespace {

/// The wire counts outfit sets from 1, the client from 0; 0 and below stay as they are.
int CountFromZero(int set) {
    // So 3 becomes 2 and 1 becomes 0, while 0 stays 0 and -1 stays -1.
    return set >= 1 ? set - 1 : set;
}

/// False when a set number is not a number.
bool CountSetsFromZero(CordeInfo& outfits) {
    for (CordeListInfo& set : outfits.CordeList) {
        // The id is text on both sides: "3" is parsed, shifted and stored as "2". Conversion stops
        // at the first id that does not parse, with the sets before it already shifted, and must
        // not run twice on the same data.
        const std::optional<int> number = engine::ParseInt(set.SetId);
        if (!number) return false;
        set.SetId = std::to_string(CountFromZero(*number));
    }
    return true;
}

} // namespace

NWFriendTabListGet::Result::Result(const Response& answer)
    : friends(answer.Friends), requests(answer.Requests), sends(answer.Sends), cordes(answer.Cordes),
      today_send(answer.TodaySend), today_send_max(answer.TodaySendMax), friend_count(answer.FriendCount),
      friend_count_max(answer.FriendCountMax), tab_new(answer.TabNew) {
    for (CordeInfo& outfits : cordes) {
        CountSetsFromZero(outfits);
    }
}

std::optional<PlayerProfile> ToPlayerProfile(const NWProfileAnswer& answer) {
    // front() below needs at least one row in both lists.
    if (answer.User_info.empty() || answer.Corde.empty()) return std::nullopt;

    PlayerProfile profile;
    profile.user_info = answer.User_info.front();
    profile.user_info.corde_set_id = CountFromZero(profile.user_info.corde_set_id);
    profile.corde_info = answer.Corde.front();
    // The shift works on the profile's own copy, so a refusal here leaves the answer unchanged.
    if (!CountSetsFromZero(profile.corde_info)) return std::nullopt;
    profile.fame = answer.fame;
    profile.good_count = answer.good_count;
    profile.good_Enable = answer.goodEnable;
    profile.FriendStatus = answer.FriendStatus;
    profile.InterractionCount = answer.InteractionCount;
    return profile;
}

void NetworkRequestFriendWishDiceGet::Perther(const Response& answer) {
    MyProfile().m_MaxMove = answer.User_info.movable_count_max;
    MyProfile().InitialMoveNum(answer.User_info.movable_count_remain);
    MyProfile().TakeMoveClock(answer.User_info.last_movable_count_update);
}
