/*
 * Puts the mission rows in order when asked and hands them to the table.
 */
#include "missions/windows/MissionScrollControler.h"

#include "data/master/records/MasterMissionData.h"
#include "engine/scene/Describe.h"

DESCRIBE(MissionScrollControler, TableView) {}

bool MissionScrollItemData::IsImportant() const {
    const auto* master = m_MissionInfo->MasterData();
    return master && master->Importance == MissionDefs::Importance::High;
}

void MissionScrollControler::LoadData(std::vector<MissionScrollItemData> dataList, bool useSort) {
    const auto urgency = [](const auto& row) { return std::pair(row.m_MissionInfo->IsClear, row.IsImportant()); };
    // Pairs compare cleared first and sort downwards, so (true, false) precedes (false, true);
    // rows that tie keep their incoming order.
    if (useSort) std::ranges::stable_sort(dataList, std::greater(), urgency);
    SetRows(std::move(dataList));
}
