/*
 * Holds visited players in the order they were entered and loads their maps in the background. The
 * LoadUserData overloads end in StartLoad, which enters an already known profile at once, marks
 * the id as loading and starts a routine. When the answer comes, TakeMap fills the player in, or a
 * failure drops the entry. AllClear cannot stop a waiting routine, so it raises a count that the
 * routine compares after its wait.
 */
#include "data/user/OtherUserDataManager.h"

#include "data/user/FriendMap.h"
#include "data/user/OtherUserData.h"
#include "data/user/Search.h"
#include "data/wire/PlayerProfile.h"
#include "engine/util/Strings.h"
#include "foundation/Engine.h"

namespace {

// Given to each visited board, whatever that player's own progress is.
constexpr int AllRegionsLevel = 8;

} // namespace

UserProfileData OtherUserDataManager::ProfileOf(const PlayerProfile& answer) {
    const PlayerSummary& player = answer.user_info;
    UserProfileData profile;
    profile.m_UserID = player.user_id;
    profile.m_UserDisplayID = player.display_id;
    profile.m_UserName = player.user_name;
    profile.m_UserLevel = player.user_level;
    profile.m_HappyPoint[0] = player.happy_point;
    profile.m_UserMessage = player.mutter;
    profile.m_FriendPoint = player.friend_point;
    profile.m_SelectedWear = UserProfileData::IsWearSet(player.corde_set_id) ? player.corde_set_id : 0;
    profile.m_PlayWorld = player.current_world_no;
    profile.m_GoodPoint = answer.good_count;
    profile.m_Fame = answer.fame;
    for (const CordeListInfo& outfit : answer.corde_info.CordeList) {
        // The set number arrives as text. One that does not parse, or is no wear set, is skipped
        // before WearSet is asked for it.
        const std::optional<int> set = ParseInt(outfit.SetId);
        if (set && UserProfileData::IsWearSet(*set)) profile.WearSet(*set).SetPartsList(outfit.CordeSet);
    }
    return profile;
}

namespace {

UserBoardData BoardOf(const FriendMap& map) {
    UserBoardData board;
    board.AreaOpenLvSet(AllRegionsLevel);
    board.World = map.profile.m_PlayWorld;
    board.Position = map.FriendPosition;
    // Ownership is derived from the decorations: a field is marked as owned because something
    // stands on it.
    for (const UserDecopartsData& decoration : map.decoInfo) {
        board.AddFieldOwnership(decoration.Position.x, decoration.Position.y);
    }
    return board;
}

} // namespace

// The board scene asks for the visited player while it loads, so the list has to outlive the scene
// that filled it.
void OtherUserDataManager::OnAwake() {
    GetObject().KeepAcrossScenes();
}

bool OtherUserDataManager::LoadUserData(const PlayerProfile& answer, bool force_reload) {
    return LoadUserData(ProfileOf(answer), answer.FriendStatus, answer.good_Enable, force_reload);
}

bool OtherUserDataManager::LoadUserData(const UserProfileData& profile, int friendStatus, bool goodEnable,
                                        bool force_reload) {
    StartLoad(profile.m_UserID, std::make_shared<OtherUserData>(profile, friendStatus, goodEnable), force_reload);
    return true;
}

bool OtherUserDataManager::LoadUserData(const std::string& userId, bool force_reload) {
    // Nothing is known but the id, so GetUserData gives null until TakeMap enters the player.
    StartLoad(userId, nullptr, force_reload);
    return true;
}

void OtherUserDataManager::StartLoad(std::string userId, std::shared_ptr<OtherUserData> known, bool force_reload) {
    if (force_reload) UnloadUserData(userId);
    // Keeps one request per id. A forced reload during a load drops the held entry but sends
    // nothing more; the answer under way then enters the player again.
    if (GetUserData(userId) || IsLoadingUserData(userId)) return;

    if (known) m_UserDataDictionary.push_back({userId, std::move(known)});
    m_LoadingList.push_back(userId);
    StartRoutine(LoadUserDataFromAPI(userId));
}

// The id is taken by value because the routine goes on using it after its wait, when a caller's
// string may be gone.
Routine OtherUserDataManager::LoadUserDataFromAPI(std::string userId) {
    const int clearCount = m_ClearCount;
    const std::shared_ptr<FriendMap> map = co_await RequestFriendMap(userId);
    // After AllClear the id may already be loading anew. A stale answer must neither remove that
    // newer mark nor bring the dropped player back.
    if (clearCount != m_ClearCount) co_return;

    std::erase(m_LoadingList, userId);
    if (map) {
        TakeMap(userId, *map);
    } else {
        UnloadUserData(userId);
    }
}

void OtherUserDataManager::TakeMap(const std::string& userId, const FriendMap& map) {
    // True for a load by id alone, or when the player was unloaded during the wait. No separate
    // flag comes with the map, so friends alone start with good enabled.
    if (!GetUserData(userId)) {
        const bool isFriend = map.FriendStatus == OtherUserData::StatusFriend;
        m_UserDataDictionary.push_back(
            {userId, std::make_shared<OtherUserData>(map.profile, map.FriendStatus, isFriend)});
    }
    // Updates the held object in place, so those who already share its pointer see the map too.
    GetUserData(userId)->DataUpdate(BoardOf(map), map.decoInfo, map.harvestList);
}

bool OtherUserDataManager::IsLoadingUserData(const std::string& userId) const {
    return Contains(m_LoadingList, userId);
}

// A known profile is entered before its map arrives, so being held is not enough.
bool OtherUserDataManager::IsLoadedUserData(const std::string& userId) const {
    return GetUserData(userId) && !IsLoadingUserData(userId);
}

// By value, since a reference to an entry's own userId would change while the erasure moves
// entries about.
bool OtherUserDataManager::UnloadUserData(std::string userId) {
    return std::erase_if(m_UserDataDictionary, [&](const Entry& entry) { return entry.userId == userId; }) > 0;
}

void OtherUserDataManager::AllClear() {
    m_UserDataDictionary.clear();
    m_LoadingList.clear();
    ++m_ClearCount;
}

std::shared_ptr<OtherUserData> OtherUserDataManager::GetUserData(const std::string& userId) const {
    const Entry* entry = FindBy(m_UserDataDictionary, &Entry::userId, userId);
    return entry ? entry->data : nullptr;
}

// Includes players whose maps are still on their way. The order of entry is kept, and
// VisitedUserId relies on it to pick the first.
std::vector<std::string> OtherUserDataManager::GetLoadedUserDataId() const {
    std::vector<std::string> ids;
    std::ranges::transform(m_UserDataDictionary, std::back_inserter(ids), &Entry::userId);
    return ids;
}

std::string OtherUserDataManager::VisitedUserId() {
    if (!isExist()) return {};
    const std::vector<std::string> ids = Instance()->GetLoadedUserDataId();
    return ids.empty() ? std::string() : ids.front();
}

bool OtherUserDataManager::IsFriendUser(const std::string& userId) const {
    const auto player = GetUserData(userId);
    return player && player->IsFriend();
}
