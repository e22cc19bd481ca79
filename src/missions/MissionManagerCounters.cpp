// What the rest of the game reports.
#include "missions/MissionManager.h"

#include "board/scene/GameSceneController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "engine/device/UsageEvents.h"
#include "missions/MissionRules.h"

using MissionDefs::ItemType;
using MissionDefs::TargetKind;

namespace {

// Each delayed gain restarts this wait: gains at 0 s and 0.3 s lead to a single check shortly
// after 0.8 s.
constexpr float UpdateDelaySeconds = 0.5f;

// Both ends belong to the range, so a single item has the same id twice.
struct HarvestRange {
    int first;
    int last;
    ItemType type;
};

// The ranges do not overlap, so an item counts under one type at most. An id in a gap, such as
// 100005, counts for nothing.
constexpr HarvestRange HarvestRanges[] = {
    {100001, 100001, ItemType::Coin},        {100002, 100002, ItemType::Apple},
    {100003, 100003, ItemType::DiamondFree}, {100011, 199999, ItemType::Board},
    {400001, 499999, ItemType::Crystal},     {50000001, 79999999, ItemType::DecoParts},
    {800001, 899999, ItemType::EventPoint},
};

/// A decoration whose first building the attribution service hears of.
struct Milestone {
    int decorationId;
    const char* event;
    const char* description;
};

constexpr Milestone Milestones[] = {{55000102, "af_build_topiary", "Build Tunelle Topiary"},
                                    {65000101, "af_build_gazebo", "Build Tunelle Gazebo"}};

// Unique ids are looked up in the data of the player whose map is shown: the host's on a visit,
// otherwise the player's own, which also serves when there is no scene. The result is null when
// the host is not known, and callers must allow for that.
std::shared_ptr<UserDecopartsData> DecorationOnShownMap(int uniqueId) {
    const auto& scene = GameSceneController::Instance();
    if (!scene || scene->IsNowMyMap()) return MyItems().GetDecopartsData(uniqueId);
    const auto host = scene->GetNowUserData();
    return host ? host->GetDecopartsData(uniqueId) : nullptr;
}

} // namespace

// Only adds: capping at the target, clearing and marking dirty are left to AchievementCheck, which
// has to follow sooner or later. Amounts below 1 are dropped, so a counter never falls here, and a
// cleared mission keeps its final value.
void MissionManager::AddWorkValue(TargetKind kind, ItemType type, int masterId, int addValue) {
    if (addValue < 1) return;
    for (const auto& mission : MyMissions().GetCurrentDisplayList()) {
        const auto* master = mission->MasterData();
        if (mission->IsClear || !master) continue;
        if (MissionRules::Counts(*master, kind, type, masterId)) mission->CurrentValue += addValue;
    }
}

void MissionManager::Count(TargetKind kind, ItemType type, int masterId, int addValue) {
    AddWorkValue(kind, type, masterId, addValue);
    AchievementCheck();
}

// The visit is offered twice, under the city's id and under its region's number, so that a mission
// can name either as its target. A city without master data counts under its own id only. One
// check covers both.
void MissionManager::CountCity(TargetKind kind, int cityId) {
    AddWorkValue(kind, ItemType::City, cityId, 1);
    if (const auto* city = Master().GetMasterCityData(cityId)) {
        AddWorkValue(kind, ItemType::City, static_cast<int>(city->RegionId), 1);
    }
    AchievementCheck();
}

void MissionManager::AddCount_Get(ItemType type, int masterId, int addValue) {
    Count(TargetKind::Get, type, masterId, addValue);
}

void MissionManager::AddCount_Get_Delay(ItemType type, int masterId, int addValue) {
    AddWorkValue(TargetKind::Get, type, masterId, addValue);
    m_IsMissionUpdateDelay = true;
    m_MissionUpdateDelayTimer = UpdateDelaySeconds;
}

void MissionManager::AddCount_Use(ItemType type, int masterId, int addValue) {
    Count(TargetKind::Used, type, masterId, addValue);
}

void MissionManager::AddCount_Buy(ItemType type, int masterId, int addValue) {
    // AddWorkValue instead of Count, because AddCount_Get brings the clear check for both halves.
    AddWorkValue(TargetKind::Buy, type, masterId, addValue);
    AddCount_Get(type, masterId, addValue);
}

void MissionManager::AddCount_Give(ItemType type, int masterId, int addValue) {
    Count(TargetKind::Give, type, masterId, addValue);
}

void MissionManager::AddCount_Arrive(int cityId) {
    CountCity(TargetKind::Arrive, cityId);
}

void MissionManager::AddCount_ArriveMulti(int cityId) {
    CountCity(TargetKind::ArriveMulti, cityId);
}

void MissionManager::AddCount_Stop(int cityId) {
    CountCity(TargetKind::Stop, cityId);
}

// No work value is added, since GetBaseValue works out build missions from the stock. The new
// decoration must therefore be in the player's data before this call.
void MissionManager::AddCount_Build(int masterId) {
    AchievementCheck();
    for (const Milestone& milestone : Milestones) {
        // The event goes out only while the stock stands at exactly one; a second copy makes it 2
        // and sends nothing.
        if (milestone.decorationId != masterId || MyItems().GetDecoPartsNum(masterId) != 1) continue;
        Service<AttributionService>().Send(milestone.event, {{"af_description", milestone.description}});
    }
}

void MissionManager::AddCount_Cloth(int masterId) {
    Count(TargetKind::Cloth, ItemType::CharaCord, masterId, 1);
}

void MissionManager::AddCount_HarvestFromDeco(const std::vector<int>& uniqueIds) {
    // Every decoration adds 1 to the missions that match it, and the clear check waits until all
    // are counted, so their progress can share one update call.
    for (const int uniqueId : uniqueIds) {
        const auto decoration = DecorationOnShownMap(uniqueId);
        if (decoration) AddWorkValue(TargetKind::Harvest, ItemType::DecoParts, decoration->MasterId, 1);
    }
    AchievementCheck();
}

// The range supplies only the type. The item's own id is passed on, which lets a mission ask for
// one particular item.
void MissionManager::AddCount_HarvestResource(const std::map<int, int>& countsByItemId) {
    for (const auto& [itemId, count] : countsByItemId) {
        for (const HarvestRange& range : HarvestRanges) {
            if (itemId >= range.first && itemId <= range.last)
                AddWorkValue(TargetKind::Harvest, range.type, itemId, count);
        }
    }
    AchievementCheck();
}

void MissionManager::AddCount_ScreenShot() {
    Count(TargetKind::ScreenShot, ItemType::None, 0, 1);
}

void MissionManager::AddCount_Gacha(int count) {
    Count(TargetKind::Gacha, ItemType::None, 0, count);
}

void MissionManager::AddCount_DiceShrow() {
    Count(TargetKind::Used, ItemType::Dice, 0, 1);
}

// Replaces the value instead of adding to it, so it can also go down. With a target of 10, a value
// of 14 is stored as 10 and the check then clears the mission. A mission that is hidden, cleared
// or of another kind stays as it is, though the check still runs.
void MissionManager::SetCount_Custom(int masterId, int currentValue) {
    const auto mission = MyMissions().MissionGet(masterId);
    const auto* master = mission && mission->IsVisible && !mission->IsClear ? mission->MasterData() : nullptr;
    if (master && master->TargetKind == TargetKind::Custom) {
        mission->CurrentValue = std::min(currentValue, master->TargetValue);
    }
    AchievementCheck();
}

int MissionManager::GetCount_Custom(int masterId) const {
    const auto mission = MyMissions().MissionGet(masterId);
    return mission && mission->IsVisible ? mission->CurrentValue : -1;
}
