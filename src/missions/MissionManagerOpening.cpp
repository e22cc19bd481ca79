// Which missions the player gets.
#include "missions/MissionManager.h"

#include "board/pieces/MapCharacterController.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MissionUnlock.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "foundation/InGameDateTime.h"
#include "foundation/RandomValue.h"
#include "missions/MissionRules.h"

using MasterData::MasterMissionData;
using MissionDefs::Category;
using MissionDefs::SubCategory;

namespace {

// The opening check goes through the categories in this order and fills each one separately. A
// category left out of the list would get no missions from it.
constexpr Category Categories[] = {Category::Main, Category::Daily, Category::Character, Category::Event,
                                   Category::Campaign};

/// The characters' pooled missions begin once this one has been rewarded.
constexpr int CommonCharacterGate = 7119002;

// Does nothing while there is no character controller. Pooled missions can be placed later from
// the id kept in the profile.
void PlaceCharacter(int missionId) {
    if (const auto& characters = MapCharacterController::Instance()) characters->SetNewMapCharacter(missionId);
}

void Number(const UserMissionData::List& missions) {
    int listIndex = 0;
    for (const auto& mission : missions) {
        mission->ListIndex = listIndex++;
    }
}

// Expired missions are hidden, not removed, which frees their places before the cap is compared.
void HideExpired(Category category) {
    for (const auto& mission : MyMissions().GetCurrentDisplayList(category)) {
        if (MissionRules::HasExpired(*mission->MasterData())) MyMissions().MissionDisplay(mission->Id, false, 0);
    }
}

// Stable, so missions of equal rank keep their order: normal A, high B, normal C, high D become B,
// D, A, C with indexes 0 to 3. The list itself is a local copy; what lasts is the ListIndex
// written to each mission.
void PutImportantFirst(Category category) {
    auto missions = MyMissions().GetCurrentDisplayList(category);
    std::ranges::stable_partition(missions, [](const auto& mission) {
        return mission->MasterData()->Importance == MissionDefs::Importance::High;
    });
    Number(missions);
}

int MissionCap() {
    const auto* level = Master().GetMasterPlayerLevelData(MyProfile().m_UserLevel);
    return level ? level->MissionMax : UserMissionData::NumMaxDispMission;
}

// Both level limits are inclusive. The time window matters only to missions that use one.
bool SuitsLevelAndTime(const MasterMissionData& mission) {
    const int level = MyProfile().m_UserLevel;
    return level >= mission.UnlockLevelMin && level <= mission.UnlockLevelMax &&
           (!mission.UnlockTimeUsed || IsRunning(mission));
}

// When the avoided mission is drawn, its neighbour takes its place, with the last wrapping round
// to the first: from 11, 12 and 13, drawing an avoided 13 gives 11. A pool of one returns its
// mission even if that is the one to avoid.
int DrawAvoiding(const MasterDataManager::MissionList& pool, int avoidedId) {
    if (pool.empty()) return 0;
    const size_t index = App::RandomValue::Range(0, static_cast<int>(pool.size()));
    return pool[index]->Id == avoidedId ? pool[(index + 1) % pool.size()]->Id : pool[index]->Id;
}

MasterDataManager::MissionList RunningEventPool() {
    return Master().GetMasterMissionDataListInCategoryTimeUsed(Category::Event, SubCategory::Common);
}

void Append(std::vector<int>& ids, const std::vector<int>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
}

} // namespace

void MissionManager::Initialize() {
    ResumeCommonCharacterMission();
    OpenCheck();
}

void MissionManager::OpenCheck() {
    for (const Category category : Categories) {
        if (category == Category::Event) {
            // While no event is open the whole category is passed over, the hiding of expired
            // missions included.
            if (!MyProfile().GetIsNowLimitedEventOpen()) continue;
            MyMissions().CheckEventCommonMissions();
        }
        HideExpired(category);
        // A full category gathers nothing, so a requested character mission keeps its flag until a
        // later check finds room.
        if (std::ssize(MyMissions().GetCurrentDisplayList(category)) >= MissionCap()) continue;

        const std::vector<int> candidates = GatherCandidates(category);
        // Read after gathering, because gathering can delete pooled missions and so change what is
        // shown.
        const auto shown = MyMissions().GetCurrentDisplayList(category);
        Number(shown);
        int listIndex = static_cast<int>(shown.size());
        for (const int id : candidates) {
            // With a cap of 5 and 3 missions shown, the first two of four candidates open at
            // indexes 3 and 4. The others get their chance at a later check.
            if (listIndex < MissionCap()) OpenMission(id, listIndex++);
        }
        PutImportantFirst(category);
    }
    if (const auto& characters = MapCharacterController::Instance()) characters->Initialize();
    // A mission can already be at its target when it opens, so the clear check comes last.
    AchievementCheck();
}

// More than a query: it places characters, draws and deletes pooled missions and may save. New
// character missions are handed to the map and not returned, so they do not open from this list.
// The result runs from high importance through limited time to normal.
std::vector<int> MissionManager::GatherCandidates(Category category) {
    std::vector<int> high;
    std::vector<int> limited;
    std::vector<int> normal;
    for (const MasterMissionData* mission : Master().GetMasterMissionDataListInCategory(category)) {
        if (!SuitsLevelAndTime(*mission)) continue;
        // A mission the player already holds skips the unlock test. If it was hidden before its
        // reward was received it may open again, as a normal candidate whatever its importance; if
        // visible or rewarded it is left out.
        if (const auto held = MyMissions().MissionGet(mission->Id)) {
            if (!held->IsVisible && !held->IsRewardReceived) normal.push_back(mission->Id);
            continue;
        }
        if (!MeetsUnlockEntries(*mission)) continue;

        const bool isPooled = mission->SubCategory == SubCategory::Common;
        // Reached once for each pooled mission that passes the tests above, yet only the first
        // call in a pass draws, because it uses up the flags.
        if (category == Category::Character && isPooled) {
            RenewCommonCharacterMissions();
        } else if (category == Category::Character) {
            PlaceCharacter(mission->Id);
        } else if (category == Category::Event && isPooled) {
            Append(limited, DrawEventMissions(mission->Id));
        } else if (mission->Importance == MissionDefs::Importance::High) {
            high.push_back(mission->Id);
        } else {
            (mission->UnlockTimeUsed ? limited : normal).push_back(mission->Id);
        }
    }
    Append(high, limited);
    Append(high, normal);
    return high;
}

// A mission held earlier is started over in place: fields not named in the new record, such as the
// clear flag and the current value, fall back to their defaults. IsRegisted is carried over
// because this path sends no registration, and without it TakeUnreported would hold the progress
// back.
void MissionManager::OpenMission(int id, int listIndex) {
    const int baseValue = GetBaseValue(id);
    if (const auto earlier = MyMissions().MissionGet(id)) {
        *earlier = {.Id = id,
                    .IsVisible = true,
                    .ListIndex = listIndex,
                    .BaseValue = baseValue,
                    .RegestTime = GameNow().ToString(),
                    .IsRegisted = earlier->IsRegisted};
        return;
    }
    // Added before the server has answered, so progress counts from now on. Reports wait until the
    // mission is registered.
    MyMissions().MissionAdd(id, baseValue, true, listIndex);
    if (Master().GetMasterMissionData(id)->AppearCharacter > 0) PlaceCharacter(id);
    StartRoutine(RequestMissionRegistAPI(id, baseValue));
}

Routine MissionManager::LimitedEventStartup() {
    // Which event missions are out of date only an answer that named the running event can tell: until one has,
    // they stay, here and at the server.
    if (UserDataManager::isExist() && MyProfile().HasReadLimitedEvent()) {
        // Read once before the wait, so that the branch below follows the same answer the deletion
        // was given, even if the event closes meanwhile.
        const bool isOpen = MyProfile().GetIsNowLimitedEventOpen();
        co_await MyMissions().DeleteOutOfDateEventMissionFlow(isOpen);
        if (isOpen) {
            MyMissions().RefleshSpanEventCommonMission();
        } else {
            MyMissions().DeleteAllSpanEventCommonMission();
        }
    }
    // Awaited on both paths, so the routine lasts at least until the next frame even when there
    // was nothing to do.
    co_await NextFrame();
}

// Puts back the characters whose pooled mission was drawn earlier but is not yet held. One already
// held is not offered a second time.
void MissionManager::ResumeCommonCharacterMission() {
    if (!UserDataManager::isExist()) return;
    for (const auto character : MissionDefs::MissionCharacters) {
        const int id = MyProfile().GetCommonCharacterMissionId(static_cast<int>(character));
        if (id > 0 && !MyMissions().MissionGet(id)) PlaceCharacter(id);
    }
}

// Only sets a flag; the draw happens when the opening check next gathers character missions. An id
// that is not among the mission characters sets nothing.
void MissionManager::RequestCommonCharacterMission(int characterId) {
    for (size_t index = 0; index < MissionDefs::MissionCharacters.size(); ++index) {
        if (static_cast<int>(MissionDefs::MissionCharacters[index]) != characterId) continue;
        m_RequestCommonCharacterMissionByCharacter[index] = true;
    }
}

// Both kinds of flag are cleared as they are read, so a second call finds nothing to do. The first
// draw drops every pooled mission and serves all characters with none to avoid. Later draws serve
// only the characters requested, delete the mission they had and try to avoid drawing it again.
void MissionManager::RenewCommonCharacterMissions() {
    const bool isFirstDraw = std::exchange(MyProfile().m_IsCommonCharacterMissionBegin, false);
    if (isFirstDraw) DropAllCommonCharacterMission();

    bool hasDrawn = false;
    for (size_t index = 0; index < MissionDefs::MissionCharacters.size(); ++index) {
        const bool isRequested = std::exchange(m_RequestCommonCharacterMissionByCharacter[index], false);
        if (!isFirstDraw && !isRequested) continue;
        const int characterId = static_cast<int>(MissionDefs::MissionCharacters[index]);
        const int previous = isFirstDraw ? 0 : MyProfile().GetCommonCharacterMissionId(characterId);
        DeleteOldCommonCharacterMission(previous);
        DrawCommonCharacterMission(previous, characterId);
        hasDrawn = true;
    }
    // One save covers all characters. It is made even if a draw gave nothing, since the old
    // mission may have been deleted.
    if (hasDrawn) MyData().SaveData();
}

void MissionManager::DrawCommonCharacterMission(int nowChooseId, int characterId) {
    const int id = ChooseNewCommonCharacterMissionID(nowChooseId, characterId);
    if (id <= 0) return;
    PlaceCharacter(id);
    // Keeping the id lets ResumeCommonCharacterMission place the same mission again later.
    MyProfile().SetCommonCharacterMissionId(id, characterId);
}

// Opens the pool for this mission, draws from it, then removes what has to go. Only the drawn ids
// are returned as candidates, and the data is saved only if one of the three steps changed
// something.
std::vector<int> MissionManager::DrawEventMissions(int missionId) {
    UserMissionData& missions = MyMissions();
    const bool hasOpenedPool = missions.CheckAndOpenSpanEventCommonMissions(missionId);
    const std::vector<int> drawn = missions.CheckAndLotteryEventCommonMissions();
    const std::vector<int> dropped = missions.CheckAndGetDeleteMissionIds();
    DeleteOldCommonLimitedMission(dropped);
    if (hasOpenedPool || !drawn.empty() || !dropped.empty()) MyData().SaveData();
    return drawn;
}

int MissionManager::ChooseNewCommonCharacterMissionID(int nowChooseId, int characterId) const {
    if (!MyMissions().IsMissionRewardReceived(CommonCharacterGate)) return 0;
    return DrawAvoiding(
        Master().GetMasterMissionDataListInCategory2nd(Category::Character, SubCategory::Common, characterId),
        nowChooseId);
}

int MissionManager::ChooseNewCommonCharacterMissionID(int nowChooseId) const {
    return DrawAvoiding(Master().GetMasterMissionDataListInCategory(Category::Character, SubCategory::Common),
                        nowChooseId);
}

int MissionManager::ChooseNewCommonLimitedMissionID(int nowChooseID) const {
    if (!UserDataManager::isExist()) return 0;
    // Called for its side effect of noting the present count; the result is not needed.
    CheckNowCommonLimitedMission();
    return DrawAvoiding(RunningEventPool(), nowChooseID);
}

// Stores the new count while comparing it with the old, so a change is announced once: with 2
// noted and 3 running the first call gives true and the next false. Although const, it writes to
// the profile.
bool MissionManager::CheckNowCommonLimitedMission() const {
    const int count = static_cast<int>(RunningEventPool().size());
    return std::exchange(MyProfile().m_CommonLimitedMissionNum, count) != count;
}

void MissionManager::DropAllCommonCharacterMission() {
    DeleteMissions(MyMissions().CheckAndGetCommonCharacterMissionIds());
}

void MissionManager::DeleteOldCommonCharacterMission(int deleteId) {
    // 0 means that the character had no earlier mission.
    if (deleteId > 0) DeleteMissions({deleteId});
}

void MissionManager::DeleteOldCommonLimitedMission(const std::vector<int>& deleteIds) {
    DeleteMissions(deleteIds);
}

// The local data goes first, so an opening check in progress no longer counts these missions while
// the started routine is still running.
void MissionManager::DeleteMissions(const std::vector<int>& ids) {
    if (ids.empty()) return;
    MyMissions().RemoveCommonMissionData(ids);
    StartRoutine(MyMissions().RemoveCommonMissionDataFlow(ids));
}
