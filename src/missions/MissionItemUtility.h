#pragma once

#include "data/master/records/MasterMissionData.h"
#include "data/wire/RewardInfo.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
}

/// Adds what the server has granted to the player's data, and words missions and rewards for their windows.
namespace MissionItemUtility {

// Each of these adds one item and reports it to the missions. Saving is left to the caller.
void SetReward(const MasterData::RewardData& reward);
/// `param` holds the destinations of a region that the reward opens.
void SetRewardFromAPI(const RewardInfo& reward, const std::vector<int>& param = {});
/// `category` is the number of a reward type. A purchase opens no region.
void SetBoughtItem(int category, int id, int count);

void SetBuyRecommendShopItemData(const auto& item_data) {
    SetBoughtItem(item_data.category, item_data.item_id, item_data.count);
}

void SetBuyBenriitemShopItemData(const auto& item_data) {
    SetBoughtItem(item_data.Benri_category, item_data.Benri_item_id, item_data.Benri_item_count);
}

// These write a reward's name and count. For a type that has no name they write nothing and answer false.
bool GetRewardText(const MasterData::RewardData& reward, const Ref<Text>& name, const Ref<Text>& count);
bool GetRewardTextFromAPI(const RewardInfo& reward, const Ref<Text>& name, const Ref<Text>& count);

std::string GetItemNameFromMissionData(MissionDefs::ItemType type, int id);
/// What the player has to do. `characterName` is the one to whom something is given.
std::string GetTargetText(const MasterData::MasterMissionData& mission, const std::string& characterName);
/// Empty for a mission without an end.
std::string GetEndTimeText(const MasterData::MasterMissionData& mission);
float GetValueRate(int now, int range);

MissionDefs::ItemDisplayType GetItemDisplayType(const MasterData::MasterMissionData* mission);
MissionDefs::ItemDisplayType GetHaveDisplayType(const MasterData::MasterMissionData& mission);
MissionDefs::ItemDisplayType GetCollectDisplayType(const MasterData::MasterMissionData& mission);
Color GetTitleColor(MissionDefs::ItemDisplayType type);
std::string GetCategoryIconName(MissionDefs::Category category);

} // namespace MissionItemUtility
