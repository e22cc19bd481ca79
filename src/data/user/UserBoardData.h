#pragma once

#include "data/defs/AreaDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardRecords.h"
#include "engine/util/DateTime.h"

#include <map>
#include <memory>

namespace MasterData {
enum class GridType;
struct MasterMapGridDataEntry;
} // namespace MasterData
struct NpcList;

/// One player's board: position, destinations, open regions, land, event cells, adverts, rivals, the other players on
/// it and the multi-destination event. A lookup that finds nothing gives null.
class UserBoardData {
public:
    static constexpr int DistinationsPerRegion = 3;
    static constexpr int MultiDistinationNum = 3;
    static constexpr int NpcNum = 3;
    static constexpr int FriendNum = 20;

    using Friend = std::shared_ptr<UserBoardFriendData>;
    using FriendSlots = std::array<Friend, FriendNum>;

    void CreateDummyData();
    /// The land has keys of its own in the stored copy; these two write and read them.
    void SaveData() const;
    void LoadData();
    /// Takes over the friends of a record that was read from the stored copy. Given itself, it drops them.
    void SetupLoadData(const UserBoardData& source);

    App::Vector2i MovedPosition() const { return movedPosition; }
    void SetMovedPosition(App::Vector2i cell) { movedPosition = cell; }
    AreaDefs::Region OnArea() const;
    /// The city whose station the piece stands on, or 0.
    int OnStation() const;

    // Destinations.
    void PushNewDistinations(int newMapId) { newDistinations.push_back(newMapId); }
    std::vector<int> PullNewDistinations();
    void ResetNumTurnToDistination() { NumTurnToDistination = 0; }
    void AddNumTurnToDistination() { ++NumTurnToDistination; }
    bool IsDistinationCity(int cityID) const;
    int NumDistinations(AreaDefs::Region region = AreaDefs::Region::All) const;
    std::vector<int> GetDistinations(AreaDefs::Region region = AreaDefs::Region::All) const;
    void ReplaceDistinations(AreaDefs::Region region, std::vector<int> newDists);
    void DelDistinations(std::vector<int> oldDist);
    void AddDistinations(std::vector<int> newDist);
    /// Replaces a reached destination by another city of its region and returns that; -1 when it was no destination.
    /// When the region has no free city, the destination stays.
    int RenewDistination(int removeCityID);
    /// Tops every open region up to three destinations and returns the added cities.
    std::vector<int> AreaAddDistination();

    // Regions.
    /// Opens the first level + 1 regions, and tells whether one of them was closed.
    bool AreaOpenLvSet(int level);
    bool IsAreaOpened(AreaDefs::Region region) const;
    void AreaOpenSet(AreaDefs::Region region, bool open);
    /// The regions are those of the one world the player plays, so the world that an answer names changes nothing.
    void WorldSet(int /*world*/) {}

    // Event cells.
    void CreateNewRouteData(const MasterData::MasterMapGridDataEntry& entry);
    UserBoardRouteData* FindRouteData(int routeID);
    void SetEventEndToRouteData(int routeID);
    bool IsEventEndRouteData(int routeID) const;
    void ResetAllEventEnd();
    void SetTargetTypeEventEnd(MasterData::GridType type, bool state);

    // Land.
    void ClearFieldOwnership() { FieldDataDictionary.clear(); }
    void AddFieldOwnership(int mapId);
    void AddFieldOwnership(int x, int y);
    bool IsHaveFieldOwnership(int mapId) const;
    bool IsHaveFieldOwnership(int x, int y) const;
    void ClearFieldDevelopment() { DevelopmentDataDictionary.clear(); }
    void AddFieldDevelopment(int mapId);
    const UserBoardDevelopmentData* GetFieldDevelopment(int mapId) const;
    bool IsFieldDevelopment(int mapId) const;
    bool IsFieldDevelopment(int x, int y) const;

    // Adverts.
    /// The advert of that cell; with 0, the first one that no cell has taken.
    std::shared_ptr<UserAdStatusData> GetAdStatus(int mapId) const;
    std::shared_ptr<UserAdStatusData> GetAdStatusFromCmId(int cmId) const;
    std::shared_ptr<UserAdStatusData> AddAdStatus(int cmId, bool is_playable, int category, int itemId, int count);
    bool IsContainsAd(int mapId) const;

    // Rivals.
    std::shared_ptr<UserNPCData> AddNpcData(App::Vector2i cell, int npcId);
    void RemoveNpcData(int npcId);
    std::shared_ptr<UserNPCData> GetNpcData(int npcId) const;

    // Other players.
    void SetupInitialFriendDataFromAPI(const std::vector<NpcList>& friendList);
    void UpdateFriendDataFromAPI(const std::vector<NpcList>& friendList);
    void ClearFriendDatasAll();
    void ClearFriendDatasFromAPI();
    /// Takes the players shown now as the server's last list, so that the end of the turn moves nobody.
    void KeepFriendDatasShown();
    /// The listed players who are not shown yet. Those who are shown take over their fresh records.
    std::vector<Friend> CheckAddFriendData();
    /// The shown players who are no longer listed.
    std::vector<Friend> CheckRemoveFriendData() const;
    bool AddFriendDataFromAPI(const Friend& addFriend);
    bool RemoveFriendDataFromAPI(const Friend& removeFriend);
    int NumNowFriend() const;
    Friend SearchFriendDataFromSerial(int serial) const;
    /// Shows a made-up player in a random preset outfit.
    Friend AddFriendData(App::Vector2i cell);
    Friend SetFriendData(std::string userId, int x, int y, std::span<const int> wears);

    // The multi-destination event.
    /// Applies the server's current event; one without cities closes it.
    void UpdateMultiDistination(const TodaySchedule& nowInfo, bool isGoal);
    void SetPrevStateFromNowState() { MultiDistinationsPrevOpen = MultiDistinationsNowOpen; }
    bool IsNowOpenMultiDistination() const { return MultiDistinationsNowOpen; }
    bool IsNowRewardUpMultiDistination() const { return MultiDistinationRewardUp; }
    bool IsNowPlayableMultiDistination() const;
    /// True while none of the cities has been reached.
    bool IsNowScheduleGoalIn() const;
    bool IsMultiDistinationCity(int cityID) const;
    UserMultiDistinationData* GetMultiDistinationCityData(int cityID);
    void SetMultiDistinationArrivalResult(int cityID, int rank);
    std::vector<int> GetActiveMultiDistinationCityID() const;
    // These four list an empty slot as city 0.
    std::vector<int> CheckAndOpenMultiDistination() const;
    std::vector<int> CheckAndCloseMultiDistination() const;
    std::vector<int> ForceGetOpenMultiDistination() const;
    std::vector<int> ForceGetCloseMultiDistination() const;
    /// False once the closing instant is an hour past: an event that is open then is a new one.
    bool IsGoalTimeCorrect() const;
    /// The closing time on today's date; the minimum date-time when none is known.
    engine::DateTime CloseTime() const;
    /// Whether a schedule entry with these cities is the current event.
    bool IsGoalCityCorrect(const std::vector<GoalCity>& goalCity) const;

    int World = 0;
    App::Vector2i Position;
    std::vector<int> Distinations = std::vector<int>(DistinationsPerRegion); ///< City ids; 0 is an empty slot.
    int NumTurnToDistination = 0;
    std::array<std::shared_ptr<UserNPCData>, NpcNum> NpcDatas;
    std::vector<TodaySchedule> MultiSchedule;
    std::array<UserMultiDistinationData, MultiDistinationNum> MultiDistinations;
    bool MultiDistinationsNowOpen = false;
    bool MultiDistinationsPrevOpen = false;
    bool MultiDistinationsServerState = false;
    std::string MultiDistinationsDeactiveTime; ///< A time of day.
    engine::DateTime MultiDistinationsDeactiveTimeFull;
    bool MultiDistinationRewardUp = false;
    FriendSlots FriendDatas;        ///< The players shown now.
    FriendSlots FriendDatasFromAPI; ///< The players of the server's last list.
    std::vector<UserBoardRouteData> RouteDatas;
    std::array<bool, static_cast<int>(AreaDefs::Region::Num)> AreaOpened{}; ///< The first: all are open.
    std::map<int, UserBoardFieldData> FieldDataDictionary;
    std::map<int, UserBoardDevelopmentData> DevelopmentDataDictionary;
    std::vector<App::Vector2i> RoadClosed;
    std::vector<std::shared_ptr<UserAdStatusData>> AdStatusDatas;
    std::map<int, int> StartCityRank; ///< The levels by city id, as loaded.
    std::vector<int> StartEventEnd;   ///< The map ids of the used-up cells, as loaded.

    FIELDS(World, Position, Distinations, NumTurnToDistination, NpcDatas, MultiSchedule, MultiDistinations,
           MultiDistinationsServerState, FriendDatas, RouteDatas, AreaOpened, RoadClosed, AdStatusDatas, StartEventEnd)

private:
    std::vector<int> newDistinations; ///< The map ids of the stations that were chosen in this turn.
    App::Vector2i movedPosition;      ///< Where the last walk or warp ended.
};
