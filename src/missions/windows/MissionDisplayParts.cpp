/*
 * Writes a mission's state into the small groups of controls that mission views share. Where a
 * control can be hidden, Show sets it both ways, so the same group can serve one mission after
 * another.
 */
#include "missions/windows/MissionDisplayParts.h"

#include "data/master/MasterDataManager.h"
#include "engine/util/Format.h"
#include "missions/MissionItemUtility.h"

namespace {

constexpr int ProgressText = 1000008;

} // namespace

void MissionState::Show(const UserMissionData::UserMissionInfo& mission) const {
    NewMission->SetActive(mission.IsNew);
    ReportOk->SetActive(mission.IsClear);
}

void MissionTimer::Show(const MasterData::MasterMissionData& mission) const {
    const std::string end = MissionItemUtility::GetEndTimeText(mission);
    // An empty text hides the whole group, not just the label.
    Root->SetActive(!end.empty());
    Timer->SetText(end);
}

void MissionCharacter::Show(const std::string& iconName, const std::string& name) const {
    // The name is looked up before it is applied, so an unknown icon hides the image instead of
    // leaving the last mission's picture.
    const bool hasIcon = Icon->Contains(iconName);
    Icon->GetObject().SetActive(hasIcon);
    if (hasIcon) Icon->Apply(iconName);
    Name->SetText(name);
}

void MissonInfomation::Show(const UserMissionData::UserMissionInfo& mission,
                            const MasterData::MasterMissionData& master) const {
    Serif->SetText(Master().GetText(TextCategory::MissionDescription, mission.Id));
    // Gauge and count are fed the same progress and target, so that they agree.
    Frame->fill = MissionItemUtility::GetValueRate(mission.CurrentValue, master.TargetValue);
    Count->SetText(Format(HomeText(ProgressText), mission.CurrentValue, master.TargetValue));
}

/// A kind that the master texts do not word shows no task, so that a row shown again for it keeps none of the last.
void MissonInfomation::ShowTarget(const MasterData::MasterMissionData& mission,
                                  const std::string& characterName) const {
    Detail->SetText(MissionItemUtility::GetTargetText(mission, characterName));
}
