/*
 * Holds the player's mission states by id, changes them, filters them into lists, and saves and
 * loads them with the character counts and event pools under one settings key. The lists share
 * pointers to the held states, so a change made through a list, as NoticeReset does, changes the
 * held state itself. The notice and reward checks start from the shown missions and narrow them by
 * master record. UpdateUserMissionsData writes a row's values into a state, and
 * RestoreUserMissionsData builds on it by marking the state as registered and calling its
 * character.
 */
#include "data/user/UserMissionData.h"

#include "board/pieces/MapCharacterController.h"
#include "data/master/records/MasterMissionData.h"
#include "data/user/FindMaster.h"
#include "data/user/MissionUnlock.h"
#include "data/user/SettingsStoreUtils.h"
#include "engine/util/Clock.h"
#include "foundation/Engine.h"

using MasterData::MasterMissionData;
using MissionDefs::Category;

namespace {

using State = UserMissionData::UserMissionInfo;
using List = UserMissionData::List;

constexpr auto MissionKey = "missionData";

struct UserMissionDataArray {
    std::vector<State> Array;
    std::vector<UserMissionData::UserMissionCountInfo> CountArray;
    std::vector<UserMissionData::EventCommonMissionInfo> EventCommonArray;
    FIELDS(Array, CountArray, EventCommonArray)
};

/// The states whose master record exists and passes the test.
template <class Test>
List WithMaster(List states, Test passes) {
    // The null test must come first, since the test takes the record by reference. Only this copy
    // of the list shrinks; the missions stay held.
    std::erase_if(states, [&](const auto& state) { return !state->MasterData() || !passes(*state->MasterData()); });
    return states;
}

List CommonOf(List states, Category category) {
    return WithMaster(std::move(states), [&](const MasterMissionData& master) {
        return master.Category == category && master.SubCategory == MissionDefs::SubCategory::Common;
    });
}

List InListOrder(List states) {
    // Stable sorting keeps the incoming order among equal indexes, which are common because every
    // row written by UpdateUserMissionsData gets index 0.
    std::ranges::stable_sort(states, {}, &State::ListIndex);
    return states;
}

bool HasNotice(const List& states) {
    return std::ranges::any_of(states, [](const auto& state) { return state->IsNotice || state->IsNew; });
}

bool HasReward(const List& states) {
    // Campaign missions never count as a reward to collect, and states without a master record
    // drop out in WithMaster.
    const auto isClaimed = [](const MasterMissionData& master) { return master.Category != Category::Campaign; };
    return std::ranges::any_of(WithMaster(states, isClaimed),
                               [](const auto& state) { return state->IsClear && !state->IsRewardReceived; });
}

void MarkSeen(const List& states) {
    for (const auto& state : states) {
        state->IsNotice = false;
        state->IsNew = false;
    }
}

void CallCharacterOntoBoard(const State& state) {
    const MasterMissionData* master = state.MasterData();
    const auto characters = MapCharacterController::Instance();
    // A cleared mission brings no character, so IsClear has to be up to date before this is
    // called.
    if (characters && master && master->AppearCharacter > 0 && !state.IsClear) characters->SetNewMapCharacter(state.Id);
}

/// A mission of a limited event other than the one that runs waits, with its progress, for that event's next days: it
/// is neither listed nor counted meanwhile, and takes no room from the running event's missions. One that was cleared
/// before its event closed stays listed until its reward is received.
bool IsShown(const State& state) {
    const MasterMissionData* master = state.MasterData();
    const bool awaitsItsReward = state.IsClear && !state.IsRewardReceived;
    // A state without a master record is shown on IsVisible alone, and that test also shields the
    // dereference at the end of the line.
    return state.IsVisible && (!master || awaitsItsReward || BelongsToRunningEvent(*master));
}

} // namespace

const MasterMissionData* UserMissionData::UserMissionInfo::MasterData() const {
    return FindMaster(&MasterDataManager::GetMasterMissionData, Id);
}

void UserMissionData::SaveData() const {
    // The map's keys can be left out because each value carries its character's id, from which
    // LoadData rebuilds them.
    const auto counts = std::views::values(CharacterMissionCount);
    SettingsStoreUtils::SetOwnedObject(
        MissionKey, UserMissionDataArray{Missions.Copies(), {counts.begin(), counts.end()}, EventCommonMissions});
}

void UserMissionData::LoadData() {
    const auto stored = SettingsStoreUtils::GetObject<UserMissionDataArray>(MissionKey);
    // With nothing stored, the current missions and counts stay as they are; clearing starts only
    // past this point.
    if (!stored) return;

    Missions.Clear();
    for (const State& state : stored->Array) {
        Missions.Put(state.Id, state);
    }
    ClearCharacterMissionCount();
    for (const UserMissionCountInfo& count : stored->CountArray) {
        CharacterMissionCountSet(count.Id, count.Count);
    }
    std::ranges::copy(stored->EventCommonArray, std::back_inserter(EventCommonMissions));
}

void UserMissionData::MissionAdd(int id, int baseValue, bool visible, int listIndex) {
    // The first registration wins, so a repeated id can't wipe out progress already made.
    if (Missions.Contains(id)) {
        Log(LogLevel::Warning, fmt::format("Same Mission ID in Missions Dictionary!! : {}", id));
        return;
    }
    Missions.Put(id, {.Id = id,
                      .IsVisible = visible,
                      .ListIndex = listIndex,
                      .BaseValue = baseValue,
                      .RegestTime = Service<Clock>().Now().ToString()});
}

std::shared_ptr<State> UserMissionData::MissionGet(int id) const {
    return Missions.Find(id);
}

void UserMissionData::MissionRead(int id, bool isNew) {
    if (const auto state = MissionGet(id)) state->IsNew = isNew;
}

void UserMissionData::MissionClear(int id, bool clear) {
    const auto state = MissionGet(id);
    // Leaving early on a cleared mission keeps a repeated clear from raising the character's count
    // again.
    if (!state || state->IsClear) return;

    state->IsClear = clear;
    state->IsNotice = true;
    state->IsDirty = true;
    const MasterMissionData* master = state->MasterData();
    if (master && master->CaractorId != 0) CharacterMissionCountAdd(master->CaractorId, 1);
}

void UserMissionData::MissionRewardReceive(int id, bool received) {
    if (const auto state = MissionGet(id)) state->IsRewardReceived = received;
}

bool UserMissionData::IsMissionRewardReceived(int id) const {
    const auto state = MissionGet(id);
    return state && state->IsRewardReceived;
}

void UserMissionData::MissionDisplay(int id, bool visible, int listIndex) {
    const auto state = MissionGet(id);
    if (!state) return;
    state->IsVisible = visible;
    state->ListIndex = listIndex;
}

void UserMissionData::RemoveCommonMissionData(int id) {
    Missions.Remove(id);
}

void UserMissionData::RemoveCommonMissionData(const std::vector<int>& ids) {
    for (const int id : ids) {
        Missions.Remove(id);
    }
}

void UserMissionData::ClearUserMissionsData() {
    Missions.Clear();
}

int UserMissionData::UpdateUserMissionsData(int missionID, bool achievement, bool rewarded, int current_value,
                                            int base_value, const std::string& regi_time, bool indicate_new,
                                            bool indicate_notice) {
    // Starting from the held state keeps the fields not set below: OldValue, IsRegisted and
    // IsDirty. An id not held yet starts with their defaults.
    State state = Missions.Contains(missionID) ? *MissionGet(missionID) : State{.Id = missionID};
    state.IsClear = achievement;
    state.IsRewardReceived = rewarded;
    // A cleared mission stays visible while its reward is outstanding; only both flags together
    // hide it.
    state.IsVisible = !(achievement && rewarded);
    state.ListIndex = 0;
    state.CurrentValue = current_value;
    state.BaseValue = base_value;
    state.RegestTime = regi_time;
    state.IsNew = indicate_new;
    state.IsNotice = indicate_notice;
    Missions.Put(missionID, std::move(state));
    return missionID;
}

int UserMissionData::RestoreUserMissionsData(int missionID, bool achievement, bool rewarded, int current_value,
                                             int base_value, const std::string& regi_time, bool indicate_new,
                                             bool indicate_notice) {
    UpdateUserMissionsData(missionID, achievement, rewarded, current_value, base_value, regi_time, indicate_new,
                           indicate_notice);
    // The call above has just put this id into the table, so the lookup finds it and the state is
    // used without a null test.
    const auto state = MissionGet(missionID);
    // The row's value becomes the confirmed one and nothing is left to send: a row with value 7
    // leaves CurrentValue and OldValue both at 7, even if the held state was dirty before.
    state->OldValue = current_value;
    state->IsRegisted = true;
    state->IsDirty = false;
    // Comes after the update because it reads the IsClear just written.
    CallCharacterOntoBoard(*state);
    return missionID;
}

List UserMissionData::GetAllList() const {
    return Missions.Values();
}

List UserMissionData::GetCurrentDisplayList() const {
    return InListOrder(Missions.Where(IsShown));
}

List UserMissionData::GetCurrentDisplayList(Category category) const {
    return WithMaster(GetCurrentDisplayList(),
                      [&](const MasterMissionData& master) { return master.Category == category; });
}

List UserMissionData::GetCurrentDisplayListTimeUsed(Category category) const {
    return WithMaster(GetCurrentDisplayList(category),
                      [](const MasterMissionData& master) { return IsInTimeWindow(master); });
}

List UserMissionData::GetCurrentDisplayListEventCommon() const {
    return InListOrder(CommonOf(GetAllList(), Category::Event));
}

std::vector<int> UserMissionData::CheckAndGetCommonCharacterMissionIds() const {
    std::vector<int> ids;
    // The projection reads Id through the shared pointers. The ids come in the table's order, not
    // by ListIndex.
    std::ranges::transform(CommonOf(GetAllList(), Category::Character), std::back_inserter(ids), &State::Id);
    return ids;
}

bool UserMissionData::NoticeCheck() const {
    return HasNotice(GetCurrentDisplayList());
}

bool UserMissionData::NoticeCheck(Category category) const {
    return HasNotice(GetCurrentDisplayList(category));
}

bool UserMissionData::CanRewardCheck() const {
    return HasReward(GetCurrentDisplayList());
}

bool UserMissionData::CanRewardCheck(Category category) const {
    return HasReward(GetCurrentDisplayList(category));
}

void UserMissionData::NoticeReset() {
    // Only shown missions are marked. A hidden one keeps its flags and can still raise a notice
    // once it is shown.
    MarkSeen(GetCurrentDisplayList());
}

void UserMissionData::NoticeReset(Category category) {
    MarkSeen(GetCurrentDisplayList(category));
}

int UserMissionData::CharacterMissionCountGet(int characterId) const {
    // Using find keeps a mere query from adding an entry, which operator[] would do; a character
    // without an entry counts as 0.
    const auto found = CharacterMissionCount.find(characterId);
    return found == CharacterMissionCount.end() ? 0 : found->second.Count;
}

void UserMissionData::CharacterMissionCountAdd(int characterId, int count) {
    CharacterMissionCountSet(characterId, CharacterMissionCountGet(characterId) + count);
}

void UserMissionData::CharacterMissionCountSet(int characterId, int count) {
    // Key and Id must agree, as SaveData writes only the values and LoadData keys them by Id. The
    // count replaces the old one: after a set to 3, adding 1 stores 4.
    CharacterMissionCount[characterId] = {characterId, count};
}
