/*
 * Builds mission lists by narrowing. The widest list takes a category from the table, and each
 * other list filters the result of a wider one, by subcategory, then by time window and span or by
 * character and story gate. A change to a wider list therefore reaches those built on it. The
 * lists hold pointers to the table's rows, so filtering drops pointers and leaves the missions as
 * they are.
 */
#include "data/master/MasterDataManager.h"

#include "data/master/MasterTables.h"
#include "data/master/MasterTime.h"

using MasterData::MasterMissionData;
using MissionDefs::Category;
using MissionDefs::SubCategory;
using MissionList = MasterDataManager::MissionList;

namespace {

// What the first unlock condition of a character's mission may name.
constexpr int NeverOpens = 9999999;
constexpr int SecondGate = 7119002;
constexpr int ThirdGate = 7119013;

// Looks at the first unlock condition alone; later ones have no say. A mission without conditions
// gives 0, which equals none of the gate constants.
int GateOf(const MasterMissionData& mission) {
    return mission.UnlockDataList.empty() ? 0 : mission.UnlockDataList.front().TableId;
}

// The list comes by value, so the erasing works on this function's own copy, and the remaining
// missions keep their order.
MissionList Only(MissionList missions, const std::function<bool(const MasterMissionData&)>& test) {
    std::erase_if(missions, [&](const MasterMissionData* mission) { return !test(*mission); });
    return missions;
}

} // namespace

MissionList MasterDataManager::GetMasterMissionDataListInCategory(Category category) const {
    return m_Tables->m_MissionDataDictionary.Where([&](const auto& mission) { return mission.Category == category; });
}

MissionList MasterDataManager::GetMasterMissionDataListInCategory(Category category, SubCategory subCategory) const {
    return Only(GetMasterMissionDataListInCategory(category),
                [&](const auto& mission) { return mission.SubCategory == subCategory; });
}

MissionList MasterDataManager::GetMasterMissionDataListInCategoryTimeUsed(Category category,
                                                                          SubCategory subCategory) const {
    // Read once, so that all missions are held against the same moment.
    const engine::DateTime now = MasterData::GameTime();
    return Only(GetMasterMissionDataListInCategory(category, subCategory), [&](const auto& mission) {
        // A mission that does not use its unlock time is dropped here, not treated as open at all
        // times.
        return mission.UnlockTimeUsed && mission.UnlockStartTime() <= now && now <= mission.UnlockEndTime();
    });
}

// Has a name of its own because its parameter types are the same as those of the overload that
// takes a character id.
MissionList MasterDataManager::GetMasterMissionDataListInCategorySpanKind(Category category, SubCategory subCategory,
                                                                          int spanKind) const {
    return Only(GetMasterMissionDataListInCategoryTimeUsed(category, subCategory),
                [&](const auto& mission) { return mission.SpanKind == spanKind; });
}

MissionList MasterDataManager::GetMasterMissionDataListInCategory(Category category, SubCategory subCategory,
                                                                  int characterId) const {
    return Only(GetMasterMissionDataListInCategory(category, subCategory), [&](const auto& mission) {
        // Missions without a gate pass, and so do those behind the second and third gates, so this
        // list overlaps with the two below.
        return mission.CaractorId == characterId && GateOf(mission) != NeverOpens;
    });
}

MissionList MasterDataManager::GetMasterMissionDataListInCategory2nd(Category category, SubCategory subCategory,
                                                                     int characterId) const {
    // A mission has one first condition, so it cannot be in both this list and that of the third
    // gate.
    return Only(GetMasterMissionDataListInCategory(category, subCategory, characterId),
                [](const auto& mission) { return GateOf(mission) == SecondGate; });
}

MissionList MasterDataManager::GetMasterMissionDataListInCategory3rd(Category category, SubCategory subCategory,
                                                                     int characterId) const {
    return Only(GetMasterMissionDataListInCategory(category, subCategory, characterId),
                [](const auto& mission) { return GateOf(mission) == ThirdGate; });
}
