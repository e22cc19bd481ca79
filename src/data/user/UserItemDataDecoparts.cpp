/*
 * Answers queries about the player's decoration copies and adds, restores and removes them in
 * DecopartsDictionary, which is keyed by unique id. The list and count methods hand predicates to
 * that table, and several counts share helpers in which 0 switches a filter off. A new copy goes
 * through the search for a free unique id and then through the cap checks, while a restored one is
 * built from the values passed in and put into the table directly.
 */
#include "data/user/UserItemData.h"

#include "data/defs/GameDefs.h"
#include "data/master/records/MasterDecopartsData.h"
#include "engine/util/DateTime.h"

namespace {

using Copy = UserDecopartsData;

bool PassesRarity(const Copy& copy, int rarity) {
    // The rarity is a minimum: 3 lets rarities 3 and 4 pass and stops 2.
    return rarity == 0 || copy.Rarity() >= rarity;
}

/// The id is a decoration's, a character's, or 0 for any.
bool PassesId(const Copy& copy, int id) {
    using namespace GameDefs::GlobalMasterIdRange;
    // The character range is tested first, so an id inside it is compared with CharacterId alone,
    // never with MasterId.
    if (id >= CharacterMin && id <= CharacterMax) return copy.CharacterId() == id;
    return id == 0 || copy.MasterId == id;
}

} // namespace

DecopartsList UserItemData::GetDecopartsDataList(DecopartsDefs::Category category) const {
    // A copy without a master record has no category to compare and is left out.
    return DecopartsDictionary.Where(
        [&](const Copy& copy) { return copy.MasterData() && copy.MasterData()->CategoryId == category; });
}

DecopartsList UserItemData::GetUnuseDecopartsList(int masterId) const {
    return DecopartsDictionary.Where(
        [&](const Copy& copy) { return copy.MasterId == masterId && !copy.IsPlaced() && copy.MasterData(); });
}

DecopartsList UserItemData::GetDecopartsDataListMasterID(int masterId) const {
    return DecopartsDictionary.Where([&](const Copy& copy) { return copy.MasterId == masterId; });
}

std::shared_ptr<UserDecopartsData> UserItemData::GetUnusedDecoPartsData(int masterID, int level) const {
    for (const auto& copy : GetDecopartsDataListMasterID(masterID)) {
        if (!copy->IsPlaced() && copy->Level == level) return copy;
    }
    return nullptr;
}

int UserItemData::NumDataDecopartsEqualsMasterID(int masterID) const {
    return static_cast<int>(GetDecopartsDataListMasterID(masterID).size());
}

int UserItemData::GetUnusedDecoPartsNum(int masterID, int level, int rarity) const {
    return DecopartsDictionary.CountWhere([&](const Copy& copy) {
        // With masterID 0 the level is ignored: arguments 0, 5, 0 count every copy that isn't
        // placed, at any level.
        const bool isWanted = masterID == 0 || (copy.MasterId == masterID && (level == 0 || copy.Level == level));
        return isWanted && !copy.IsPlaced() && PassesRarity(copy, rarity);
    });
}

int UserItemData::GetUsedDecoPartsNum(int masterID) const {
    return DecopartsDictionary.CountWhere(
        [&](const Copy& copy) { return copy.MasterId == masterID && copy.IsPlaced(); });
}

int UserItemData::GetDecoPartsNum(int masterID, int rarity) const {
    return DecopartsDictionary.CountWhere(
        [&](const Copy& copy) { return PassesId(copy, masterID) && PassesRarity(copy, rarity); });
}

int UserItemData::GetOnRegionDecoPartsNum(int worldId, AreaDefs::Region region, int masterId, int rarity) const {
    return DecopartsDictionary.CountWhere([&](const Copy& copy) {
        const bool standsThere = copy.World == worldId && (region == AreaDefs::Region::All || copy.Region == region);
        return standsThere && PassesId(copy, masterId) && PassesRarity(copy, rarity);
    });
}

int UserItemData::FindEmptyDecopartsUserData() const {
    // Starting from 0 makes the first id 1. Ids 1, 2 and 7 give 8, so gaps aren't refilled, but
    // once 7 is deleted the next id is 3.
    int highest = 0;
    for (const auto& copy : GetDecopartsDataAllList()) {
        highest = std::max(highest, copy->UniqueId);
    }
    return highest + 1;
}

int UserItemData::AddUserDecopartsData(int masterID, int level) {
    return AddUserDecopartsDataFromUniqueID(FindEmptyDecopartsUserData(), masterID, level);
}

int UserItemData::AddUserDecopartsDataFromUniqueID(int uniqueID, int masterID, int level) {
    // Either cap, on all copies or on copies of one masterID, refuses the new copy, and so does a
    // unique id already held. The -1 tells the caller that nothing was added.
    const bool isFull = GetDecopartsTotalNum() >= NumMaxDecopartsData ||
                        NumDataDecopartsEqualsMasterID(masterID) >= NumMaxSameIDDecoparts;
    if (isFull || DecopartsDictionary.Contains(uniqueID)) return -1;
    DecopartsDictionary.Put(uniqueID, {masterID, uniqueID})->Level = level;
    return uniqueID;
}

int UserItemData::RestoreUserDecopartsData(int masterID, int uniqueID, int worldID, AreaDefs::Region regionID,
                                           bool reversal, int posX, int posY, int level, int count,
                                           const std::string& beforeHarvestTime) {
    Copy copy(masterID, uniqueID);
    copy.Build(worldID, regionID, reversal, {posX, posY});
    copy.Level = level;
    copy.BuildCount = count;
    // A time that doesn't parse skips this step and leaves BeforeHarvest as it was. The division
    // turns ticks into whole seconds.
    if (const auto harvested = engine::DateTime::Parse(beforeHarvestTime)) {
        copy.BeforeHarvest = harvested->Ticks() / engine::TimeSpan::TicksPerSecond;
    }
    DecopartsDictionary.Put(uniqueID, copy);
    return uniqueID;
}

void UserItemData::DeleteUserDecopartsData(int uniqueID) {
    DecopartsDictionary.Remove(uniqueID);
}

void UserItemData::ClearUserDecopartsData() {
    DecopartsDictionary.Clear();
}
