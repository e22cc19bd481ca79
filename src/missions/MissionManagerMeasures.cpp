// The values of the missions that measure a state.
#include "missions/MissionManager.h"

#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionRules.h"

using MissionDefs::ItemType;
using MissionDefs::TargetKind;

namespace {

// Decorations on a region are counted in this world alone.
constexpr int HomeWorld = 1;

// The best single decoration counts, not the sum: levels 1, 2 and 4 give 4. Without any the level
// is 0.
int HighestDecorationLevel(int masterId) {
    int highest = 0;
    for (const auto& decoration : MyItems().GetDecopartsDataListMasterID(masterId)) {
        highest = std::max(highest, decoration->Level);
    }
    return highest;
}

// City id 0 takes in every station. Stations on routes that the player's board does not have are
// passed over. The 0 given without a map means "not known", which is why AchievementCheck asks
// CanMeasureNow before it overwrites a value.
int HighestCityLevel(int cityId) {
    const auto& map = FieldMapController::Instance();
    if (!map) return 0;
    int highest = 0;
    for (const GridPanel* station : map->SearchAllStationGrids()) {
        if (cityId != 0 && station->Data()->eventParamId != cityId) continue;
        if (const auto* route = MyBoard().FindRouteData(station->Data()->routeId)) {
            highest = std::max(highest, route->Level);
        }
    }
    return highest;
}

// For a level mission, the type None stands for the player's own level.
int LevelOf(ItemType type, int masterId) {
    switch (type) {
    case ItemType::DecoParts: return HighestDecorationLevel(masterId);
    case ItemType::City: return HighestCityLevel(masterId);
    case ItemType::None: return MyProfile().m_UserLevel;
    default: return 0;
    }
}

// Relies on the enum listing the types of a family one after another: the type two places after
// the first gives 2. Inserting a value between them would shift the results.
int StepsFrom(ItemType first, ItemType type) {
    return static_cast<int>(type) - static_cast<int>(first);
}

int NumOf(const auto* stock) {
    return stock ? stock->Num : 0;
}

} // namespace

// Also supplies the base value when a mission opens. Kinds that are neither stock, level nor build
// give 0 and advance through the counters alone.
int MissionManager::GetBaseValue(int missionId) const {
    const auto* mission = Master().GetMasterMissionData(missionId);
    if (!mission) return 0;

    const TargetKind kind = mission->TargetKind;
    const ItemType type = mission->TargetType;
    const int id = mission->TargetTableId;
    if (kind == TargetKind::Get || kind == TargetKind::Have) return GetTargetValue(type, id, 0);
    if (kind == TargetKind::Level) return LevelOf(type, id);
    if (!MissionRules::IsBuild(kind)) return 0;

    const int rarity = MissionRules::RarityOf(kind);
    // Built means owned but not lying unused: 5 owned with 2 in storage give 3. The same rarity
    // goes into both numbers, or the difference would mix unlike things.
    const int inStorage = type == ItemType::DecoParts ? MyItems().GetUnusedDecoPartsNum(id, 0, rarity) : 0;
    return GetTargetValue(type, id, rarity) - inStorage;
}

int MissionManager::GetTargetValue(ItemType type, int masterID, int rarity) const {
    const UserProfileData& profile = MyProfile();
    UserItemData& items = MyItems();
    // at() throws when the step lies outside the array, so a new happy point type needs its slot
    // in m_HappyPoint.
    if (MissionRules::IsHappyPoint(type)) return profile.m_HappyPoint.at(StepsFrom(ItemType::HappyPoint, type));
    if (MissionRules::IsDecoPartsOnRegion(type)) {
        // Regions are numbered from 1 while the steps start at 0, so the first region type gives
        // region 1.
        const auto region = static_cast<AreaDefs::Region>(StepsFrom(ItemType::DecoPartsOnHokkaido, type) + 1);
        return items.GetOnRegionDecoPartsNum(HomeWorld, region, masterID, rarity);
    }
    switch (type) {
    case ItemType::Coin: return profile.m_Coin;
    case ItemType::Apple: return profile.m_Apple;
    // The three diamond types share one balance, so a mission cannot tell free gems from paid ones
    // here.
    case ItemType::DiamondFree:
    case ItemType::DiamondPay:
    case ItemType::DiamondBoth: return profile.m_Gem;
    case ItemType::Dice: return profile.NumMove();
    case ItemType::Crystal: return items.GetCrystalNum(masterID);
    case ItemType::Board: return items.GetBoardItemNum(masterID);
    case ItemType::DecoParts: return items.GetDecoPartsNum(masterID, rarity);
    case ItemType::CharaCord: return NumOf(items.GetAvatarPartsData(masterID));
    case ItemType::FriendPoint: return profile.m_FriendPoint;
    case ItemType::EventPoint: return NumOf(items.GetEventPointData(masterID));
    default: return 0;
    }
}
