#pragma once

#include "foundation/SingletonComponent.h"

#include <memory>
#include <string>
#include <vector>

class OtherUserData;
class UserProfileData;
struct FriendMap;
struct PlayerProfile;

/// Holds the players whose maps are visited. The board opens on the first of them, or on the own map when there is
/// none.
class OtherUserDataManager : public App::SingletonComponent<OtherUserDataManager> {
public:
    // Each starts loading the player's map, unless it is held or on its way. When the load fails, the player is
    // dropped.
    bool LoadUserData(const PlayerProfile& answer, bool force_reload = false);
    bool LoadUserData(const UserProfileData& profile, int friendStatus, bool goodEnable, bool force_reload = false);
    bool LoadUserData(const std::string& userId, bool force_reload = false);

    bool IsLoadingUserData(const std::string& userId) const;
    bool IsLoadedUserData(const std::string& userId) const;
    bool UnloadUserData(std::string userId);
    /// Drops every player. Loads that are under way come to nothing.
    void AllClear();

    std::shared_ptr<OtherUserData> GetUserData(const std::string& userId) const;
    /// The profile of another player as a profile answer tells it. Sets outside the three are skipped, and a worn set
    /// outside them means the first.
    static UserProfileData ProfileOf(const PlayerProfile& answer);
    std::vector<std::string> GetLoadedUserDataId() const;
    /// The player whose map the board scene shows when it is loaded next; empty for the own map.
    static std::string VisitedUserId();
    bool IsFriendUser(const std::string& userId) const;

protected:
    void OnAwake() override;
    /// Asks the server for the map; null on a failure.
    virtual engine::RoutineOf<std::shared_ptr<FriendMap>> RequestFriendMap(std::string userId);

private:
    struct Entry {
        std::string userId;
        std::shared_ptr<OtherUserData> data;
    };

    void StartLoad(std::string userId, std::shared_ptr<OtherUserData> known, bool force_reload);
    engine::Routine LoadUserDataFromAPI(std::string userId);
    void TakeMap(const std::string& userId, const FriendMap& map);

    std::vector<Entry> m_UserDataDictionary;
    std::vector<std::string> m_LoadingList;
    int m_ClearCount = 0; ///< Tells a load whether everything was dropped while it waited.
};
