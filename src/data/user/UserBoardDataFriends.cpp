/*
 * Tracks the other players on the board in two sets of slots: those shown now and those of the
 * server's last list. UpdateFriendDataFromAPI replaces the list; CheckAddFriendData and
 * CheckRemoveFriendData then compare both sets by user id, and the players they return are put in
 * or taken out one at a time with AddFriendDataFromAPI and RemoveFriendDataFromAPI. A slot with a
 * null record or an empty user id counts as free. A shown player added here has the slot's index
 * as serial.
 */
#include "data/user/UserBoardData.h"

#include "data/master/records/MasterCordePresetData.h"
#include "data/user/FindMaster.h"
#include "data/user/Search.h"
#include "data/wire/NpcList.h"

namespace {

using Friend = UserBoardData::Friend;
using FriendSlots = UserBoardData::FriendSlots;

bool IsOccupied(const Friend& slot) {
    return slot && !slot->UserId.empty();
}

// Returns the slot itself and not the record, so that the caller can replace or clear it.
Friend* FindSlot(FriendSlots& slots, const std::string& userId) {
    for (Friend& slot : slots) {
        if (IsOccupied(slot) && slot->UserId == userId) return &slot;
    }
    return nullptr;
}

Friend FromListEntry(const NpcList& entry, int serial) {
    const auto player = std::make_shared<UserBoardFriendData>();
    player->Serial = serial;
    player->UserId = entry.user_id;
    player->IsFriend = entry.is_friend != 0;
    player->Position = App::FromMapId(entry.map_id);
    player->Wears.SetPartsList(entry.cordeSet);
    player->IsPassed = entry.passed != 0;
    player->PassedCount = entry.passed_count;
    player->CreateDate = entry.create_date;
    return player;
}

// The span only views the preset's own list. Without a preset it is empty, which SetPartsList
// turns into an outfit of empty slots.
std::span<const int> RandomPresetOutfit() {
    const int presetId = FindMaster(&MasterDataManager::GetMasterCordePresetIdRandom);
    const auto* preset = FindMaster(&MasterDataManager::GetMasterCordePresetData, presetId);
    return preset ? preset->CategoryElementId : std::span<const int>{};
}

} // namespace

void UserBoardData::SetupLoadData(const UserBoardData& source) {
    ClearFriendDatasAll();
    for (int slot = 0; slot < FriendNum; ++slot) {
        const Friend player = source.FriendDatas[slot];
        if (!IsOccupied(player)) continue;
        // Player records are shared with the source, so an outfit filled in here shows up there as
        // well.
        if (player->Wears.PartsList() == OutfitParts{}) player->Wears.SetPartsList(RandomPresetOutfit());
        FriendDatas[slot] = player;
    }
    // With both sets equal, the next comparison finds neither newcomers nor leavers.
    FriendDatasFromAPI = FriendDatas;
}

void UserBoardData::SetupInitialFriendDataFromAPI(const std::vector<NpcList>& friendList) {
    UpdateFriendDataFromAPI(friendList);
    FriendDatas = FriendDatasFromAPI;
}

void UserBoardData::UpdateFriendDataFromAPI(const std::vector<NpcList>& friendList) {
    ClearFriendDatasFromAPI();
    // Entries beyond the 20 slots are ignored. The serial given here is only the place in the
    // list.
    for (int slot = 0; slot < FriendNum && slot < std::ssize(friendList); ++slot) {
        FriendDatasFromAPI[slot] = FromListEntry(friendList[slot], slot);
    }
}

void UserBoardData::ClearFriendDatasAll() {
    FriendDatas = {};
    ClearFriendDatasFromAPI();
}

void UserBoardData::KeepFriendDatasShown() {
    FriendDatasFromAPI = FriendDatas;
}

void UserBoardData::ClearFriendDatasFromAPI() {
    FriendDatasFromAPI = {};
}

std::vector<Friend> UserBoardData::CheckAddFriendData() {
    std::vector<Friend> newcomers;
    for (const Friend& listed : FriendDatasFromAPI) {
        if (!IsOccupied(listed)) continue;
        if (Friend* shown = FindSlot(FriendDatas, listed->UserId)) {
            // The fresh record replaces the shown one but takes over its serial, or
            // SearchFriendDataFromSerial would no longer find the player. Someone shown in slot 4
            // and listed first arrives with serial 0 and gets 4 again.
            listed->Serial = (*shown)->Serial;
            *shown = listed;
        } else if (!FindSharedBy(newcomers, &UserBoardFriendData::UserId, listed->UserId)) {
            // Newcomers are only reported, once per user id even if listed twice; they get a slot
            // and their final serial in AddFriendDataFromAPI.
            newcomers.push_back(listed);
        }
    }
    return newcomers;
}

std::vector<Friend> UserBoardData::CheckRemoveFriendData() const {
    std::vector<Friend> leavers;
    std::ranges::copy_if(FriendDatas, std::back_inserter(leavers), [&](const Friend& shown) {
        return IsOccupied(shown) && !FindSharedBy(FriendDatasFromAPI, &UserBoardFriendData::UserId, shown->UserId);
    });
    return leavers;
}

// Fails for a null record or when all slots are occupied. It does not check whether the user id is
// shown already.
bool UserBoardData::AddFriendDataFromAPI(const Friend& addFriend) {
    const auto slot = std::ranges::find_if_not(FriendDatas, IsOccupied);
    if (!addFriend || slot == FriendDatas.end()) return false;
    addFriend->Serial = static_cast<int>(slot - FriendDatas.begin());
    *slot = addFriend;
    return true;
}

// Compares user ids, so another record of the same player will do. The remaining players do not
// move up, which keeps their serials equal to their slots.
bool UserBoardData::RemoveFriendDataFromAPI(const Friend& removeFriend) {
    Friend* slot = removeFriend ? FindSlot(FriendDatas, removeFriend->UserId) : nullptr;
    if (!slot) return false;
    *slot = nullptr;
    return true;
}

int UserBoardData::NumNowFriend() const {
    return static_cast<int>(std::ranges::count_if(FriendDatas, IsOccupied));
}

Friend UserBoardData::SearchFriendDataFromSerial(int serial) const {
    for (const Friend& shown : FriendDatas) {
        if (IsOccupied(shown) && shown->Serial == serial) return shown;
    }
    return nullptr;
}

Friend UserBoardData::AddFriendData(App::Vector2i cell) {
    const Friend player = SetFriendData("", cell.x, cell.y, RandomPresetOutfit());
    // With an empty user id the slot still counts as free, and the next player added would take
    // it. The serial fills the gap: a player put into slot 2 gets the id "2".
    if (player) player->UserId = std::to_string(player->Serial);
    return player;
}

Friend UserBoardData::SetFriendData(std::string userId, int x, int y, std::span<const int> wears) {
    const auto player = std::make_shared<UserBoardFriendData>();
    player->UserId = std::move(userId);
    player->Position = {x, y};
    player->Distination = -1;
    player->Wears.SetPartsList(wears);
    return AddFriendDataFromAPI(player) ? player : nullptr;
}
