/*
 * Keeps the board state that is tied to cells: open regions, event cells, owned and developed
 * land, adverts and rivals. Cells are named by position or by map id, and the overloads that take
 * x and y convert to the map id first. What a cell contains is read from the running
 * FieldMapController, so questions about the cell under the piece have a neutral answer while
 * there is no map. CreateNewRouteData builds the event cells from StartEventEnd and StartCityRank,
 * which must therefore be filled before it runs. The two land dictionaries are written and read
 * under keys of their own.
 */
#include "data/user/UserBoardData.h"

#include "app/platform/PushNotificationController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "data/master/map/MasterMapGridDataEntry.h"
#include "data/user/Search.h"
#include "data/user/SettingsStoreUtils.h"
#include "foundation/Engine.h"

using AreaDefs::Region;
using MasterData::GridType;
using MasterData::MasterMapGridData;

namespace {

constexpr auto FieldKey = "boardField";
constexpr auto DevelopmentKey = "boardDevelopment";

using Land = std::map<int, UserBoardFieldData>;
using UserBoardFieldDataArray = SettingsStoreUtils::StoredArray<UserBoardFieldData>;
using UserBoardDevelopmentDataArray = SettingsStoreUtils::StoredArray<UserBoardDevelopmentData>;

// Land that is already there keeps its record, so adding the same map id twice is harmless.
void AddLand(Land& land, int mapId) {
    land.try_emplace(mapId, UserBoardFieldData{mapId, App::FromMapId(mapId)});
}

// Stores only the records, without the dictionary's keys; LoadLand can rebuild those because each
// record carries its LandId.
template <class StoredArray>
void SaveLand(std::string_view key, const Land& land) {
    const auto cells = std::views::values(land);
    SettingsStoreUtils::SetOwnedObject(key, StoredArray{{cells.begin(), cells.end()}});
}

template <class StoredArray>
void LoadLand(std::string_view key, Land& land) {
    const auto stored = SettingsStoreUtils::GetObject<StoredArray>(key);
    // With nothing stored, the land in memory stays as it is instead of being emptied.
    if (!stored) return;
    land.clear();
    for (const UserBoardFieldData& cell : stored->Array) {
        // If two stored records name the same LandId, the first one wins.
        land.try_emplace(cell.LandId, cell);
    }
}

// Null without a running map, and also for a position that has no panel, such as one off the grid.
const MasterMapGridData* CellAt(App::Vector2i position) {
    const auto map = FieldMapController::Instance();
    if (!map) return nullptr;
    const auto panel = map->GetGrid(position.x, position.y);
    return panel ? panel->Data() : nullptr;
}

} // namespace

// Resets the position, the turn count and the event cities, and opens region 1. Regions that are
// open already are not closed, and land and destinations are left alone.
void UserBoardData::CreateDummyData() {
    NumTurnToDistination = 0;
    Position = App::NoCell;
    MultiDistinations = {};
    AreaOpenLvSet(0);
}

void UserBoardData::SaveData() const {
    SaveLand<UserBoardFieldDataArray>(FieldKey, FieldDataDictionary);
    SaveLand<UserBoardDevelopmentDataArray>(DevelopmentKey, DevelopmentDataDictionary);
}

void UserBoardData::LoadData() {
    LoadLand<UserBoardFieldDataArray>(FieldKey, FieldDataDictionary);
    LoadLand<UserBoardDevelopmentDataArray>(DevelopmentKey, DevelopmentDataDictionary);
}

Region UserBoardData::OnArea() const {
    const MasterMapGridData* cell = CellAt(Position);
    return cell ? cell->Region : Region::Non;
}

int UserBoardData::OnStation() const {
    const MasterMapGridData* cell = CellAt(Position);
    // The event parameter is read as a city id on station cells only; on other cell types the
    // answer is 0.
    return cell && cell->type == GridType::Station ? cell->eventParamId : 0;
}

// Only ever opens: a lower level than before closes nothing. With level 2 the loop sets regions 1,
// 2 and 3, as far as the array has them.
bool UserBoardData::AreaOpenLvSet(int level) {
    bool openedAny = false;
    for (int region = 1; region < std::ssize(AreaOpened) && region - 1 <= level; ++region) {
        // The exchange opens the region and yields its old state, so openedAny becomes true only
        // when a closed region was met. The flag for all regions, set below, does not count.
        openedAny |= !std::exchange(AreaOpened[region], true);
    }
    // Levels open the regions in ascending order, so the last one being open stands for all of
    // them.
    if (AreaOpened.back()) AreaOpenSet(Region::All, true);

    // A visited board has every region open, which says nothing about the player's own notices.
    const auto notices = PushNotificationController::Instance();
    if (notices && this == &MyBoard()) {
        notices->MessageMask(PushNotificationController::Category::MultiDistination, !IsAreaOpened(Region::All));
    }
    return openedAny;
}

// The cast turns a negative region into a huge index, so the one comparison rejects values on both
// sides of the array, and they read as closed.
bool UserBoardData::IsAreaOpened(Region region) const {
    const auto index = static_cast<std::size_t>(region);
    return index < AreaOpened.size() && AreaOpened[index];
}

void UserBoardData::AreaOpenSet(Region region, bool open) {
    const auto index = static_cast<std::size_t>(region);
    if (index < AreaOpened.size()) AreaOpened[index] = open;
}

// Rebuilds the list from nothing, so marks set on the earlier routes are lost, and pointers from
// FindRouteData must not be kept across this call. An entry without events leaves the list empty.
void UserBoardData::CreateNewRouteData(const MasterData::MasterMapGridDataEntry& entry) {
    RouteDatas.clear();
    if (entry.NumEvent == 0) return;

    for (const MasterMapGridData& cell : entry.RouteDatas) {
        if (!MasterData::GridTypeExtensions::IsEventGrid(cell.type)) continue;
        // A cell counts as used up from the start when its map id is in StartEventEnd.
        UserBoardRouteData route{.RouteId = cell.routeId, .eventEnd = Contains(StartEventEnd, App::ToMapId(cell.pos))};
        const auto rank = StartCityRank.find(cell.eventParamId);
        // Only a station's parameter is a city id; another event cell could carry the same number
        // by chance, so the type is checked too. A city without a loaded rank keeps the default
        // level.
        if (cell.type == GridType::Station && rank != StartCityRank.end()) route.Level = rank->second;
        RouteDatas.push_back(route);
    }
}

UserBoardRouteData* UserBoardData::FindRouteData(int routeID) {
    return FindBy(RouteDatas, &UserBoardRouteData::RouteId, routeID);
}

void UserBoardData::SetEventEndToRouteData(int routeID) {
    if (UserBoardRouteData* route = FindRouteData(routeID)) route->eventEnd = true;
}

bool UserBoardData::IsEventEndRouteData(int routeID) const {
    const UserBoardRouteData* route = FindBy(RouteDatas, &UserBoardRouteData::RouteId, routeID);
    return route && route->eventEnd;
}

void UserBoardData::ResetAllEventEnd() {
    for (UserBoardRouteData& route : RouteDatas) {
        route.eventEnd = false;
    }
}

// A route record does not hold its cell type, so each one is looked up on the map by route id.
// Without a map nothing changes, and routes that have no panel there are skipped.
void UserBoardData::SetTargetTypeEventEnd(GridType type, bool state) {
    const auto map = FieldMapController::Instance();
    if (!map) return;
    for (UserBoardRouteData& route : RouteDatas) {
        const auto panel = map->SearchTargetRouteIDGrid(route.RouteId);
        if (panel && panel->Data() && panel->Data()->type == type) route.eventEnd = state;
    }
}

void UserBoardData::AddFieldOwnership(int mapId) {
    AddLand(FieldDataDictionary, mapId);
}

void UserBoardData::AddFieldOwnership(int x, int y) {
    AddFieldOwnership(App::ToMapId({x, y}));
}

bool UserBoardData::IsHaveFieldOwnership(int mapId) const {
    return FieldDataDictionary.contains(mapId);
}

bool UserBoardData::IsHaveFieldOwnership(int x, int y) const {
    return IsHaveFieldOwnership(App::ToMapId({x, y}));
}

void UserBoardData::AddFieldDevelopment(int mapId) {
    AddLand(DevelopmentDataDictionary, mapId);
}

// The pointer leads into the dictionary: adding other land leaves it valid, but clearing or
// loading the development data does not.
const UserBoardDevelopmentData* UserBoardData::GetFieldDevelopment(int mapId) const {
    return IsFieldDevelopment(mapId) ? &DevelopmentDataDictionary.at(mapId) : nullptr;
}

bool UserBoardData::IsFieldDevelopment(int mapId) const {
    return DevelopmentDataDictionary.contains(mapId);
}

bool UserBoardData::IsFieldDevelopment(int x, int y) const {
    return IsFieldDevelopment(App::ToMapId({x, y}));
}

std::shared_ptr<UserAdStatusData> UserBoardData::GetAdStatus(int mapId) const {
    return FindSharedBy(AdStatusDatas, &UserAdStatusData::MapId, mapId);
}

std::shared_ptr<UserAdStatusData> UserBoardData::GetAdStatusFromCmId(int cmId) const {
    return FindSharedBy(AdStatusDatas, &UserAdStatusData::CmId, cmId);
}

// The CM id identifies an advert. For a known one only the playable flag is refreshed; category,
// item and count stay as first given.
std::shared_ptr<UserAdStatusData> UserBoardData::AddAdStatus(int cmId, bool is_playable, int category, int itemId,
                                                             int count) {
    auto advert = GetAdStatusFromCmId(cmId);
    if (!advert) {
        advert = std::make_shared<UserAdStatusData>(
            UserAdStatusData{.CmId = cmId, .BonusCategory = category, .BonusItemId = itemId, .BonusCount = count});
        AdStatusDatas.push_back(advert);
    }
    advert->IsPlayable = is_playable;
    return advert;
}

bool UserBoardData::IsContainsAd(int mapId) const {
    return GetAdStatus(mapId) != nullptr;
}

// Takes the first slot that is null or has master id 0, and gives null when all are taken. It does
// not look whether the rival is on the board already.
std::shared_ptr<UserNPCData> UserBoardData::AddNpcData(App::Vector2i cell, int npcId) {
    for (auto& slot : NpcDatas) {
        if (slot && slot->MasterId != 0) continue;
        return slot = std::make_shared<UserNPCData>(UserNPCData{.MasterId = npcId, .Position = cell});
    }
    return nullptr;
}

void UserBoardData::RemoveNpcData(int npcId) {
    for (auto& slot : NpcDatas) {
        // The loop goes on after a match, so a rival that was added twice disappears from both
        // slots.
        if (slot && slot->MasterId == npcId) slot = nullptr;
    }
}

std::shared_ptr<UserNPCData> UserBoardData::GetNpcData(int npcId) const {
    return FindSharedBy(NpcDatas, &UserNPCData::MasterId, npcId);
}
