#include "tools/soak/StoryAim.h"

#include "data/master/records/MasterMissionData.h"
#include "data/user/UserMissionData.h"
#include "missions/MissionRules.h"

using MissionDefs::ItemType;
using MissionDefs::TargetKind;

namespace {

/// The types of one kind follow the regions in their order, from the region of the first.
AreaDefs::Region RegionOf(ItemType type, ItemType first, AreaDefs::Region regionOfFirst) {
    return static_cast<AreaDefs::Region>(static_cast<int>(regionOfFirst) + static_cast<int>(type) -
                                         static_cast<int>(first));
}

/// An arrival of the story counts the cities of the region that its table id names.
AreaDefs::Region RegionToVisit(const MasterData::MasterMissionData& mission) {
    const bool isVisit = mission.TargetKind == TargetKind::Arrive || mission.TargetKind == TargetKind::Stop;
    const int region = mission.TargetTableId;
    const bool namesRegion = region > 0 && region < static_cast<int>(AreaDefs::Region::Num);
    return isVisit && namesRegion ? static_cast<AreaDefs::Region>(region) : AreaDefs::Region::Non;
}

AreaDefs::Region RegionToDecorate(const MasterData::MasterMissionData& mission) {
    const ItemType type = mission.TargetType;
    // The happy points of all regions come first, under the region Non.
    if (MissionRules::IsHappyPoint(type)) return RegionOf(type, ItemType::HappyPoint, AreaDefs::Region::Non);
    if (MissionRules::IsDecoPartsOnRegion(type))
        return RegionOf(type, ItemType::DecoPartsOnHokkaido, AreaDefs::Region::Hokkaido);
    return AreaDefs::Region::Non;
}

} // namespace

StoryAim StoryAim::Now() {
    StoryAim aim;
    for (const auto& mission : MyMissions().GetCurrentDisplayList(MissionDefs::Category::Main)) {
        const auto* master = mission->MasterData();
        if (!master || mission->IsClear || master->Importance != MissionDefs::Importance::High) continue;
        if (const auto region = RegionToVisit(*master); region != AreaDefs::Region::Non) aim.regionToVisit = region;
        if (const auto region = RegionToDecorate(*master); region != AreaDefs::Region::Non)
            aim.regionToDecorate = region;
    }
    return aim;
}
