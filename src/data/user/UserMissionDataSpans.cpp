#include "data/user/UserMissionData.h"

#include "data/master/records/MasterMissionData.h"
#include "data/user/FindMaster.h"
#include "data/user/MissionUnlock.h"
#include "data/user/Search.h"
#include "data/user/UserDataManager.h"
#include "foundation/RandomValue.h"

using MasterData::MasterMissionData;
using MissionDefs::SpanMethodDefine;

namespace {

using Span = UserMissionData::EventCommonMissionInfo;

const MasterMissionData* FindMission(int id) {
    return FindMaster(&MasterDataManager::GetMasterMissionData, id);
}

/// The pooled event missions whose time window is open, of no event or of the one that runs.
std::vector<const MasterMissionData*> RunningMissions() {
    std::vector<const MasterMissionData*> missions =
        FindMaster(&MasterDataManager::GetMasterMissionDataListInCategoryTimeUsed, MissionDefs::Category::Event,
                   MissionDefs::SubCategory::Common);
    std::erase_if(missions, [](const MasterMissionData* mission) { return !BelongsToRunningEvent(*mission); });
    return missions;
}

/// A mission that the server has not heard of yet is left alone, and so is one of another event, whose window holds:
/// it waits for that event's next days.
bool HasRunOut(const UserMissionData::UserMissionInfo& state) {
    const MasterMissionData* master = state.MasterData();
    return !master || ((state.IsRegisted || state.IsDirty) && !IsInTimeWindow(*master));
}

/// A mission that the player works on is never drawn over its progress; one given up or rewarded has none to lose.
bool IsHeld(const Span& span, int id) {
    if (Contains(span.ChosenMissions, id)) return true;
    const auto state = MyMissions().MissionGet(id);
    return state && !state->IsRewardReceived && !Contains(span.DropMissions, id);
}

/// The pools whose missions the player holds while they wait, within their window, for their event's next days.
std::set<int> WaitingKinds(const UserMissionData& missions) {
    std::set<int> kinds;
    for (const auto& state : missions.GetCurrentDisplayListEventCommon()) {
        if (IsInTimeWindow(*state->MasterData())) kinds.insert(state->MasterData()->SpanKind);
    }
    return kinds;
}

/// A loop runs through held and dropped missions too, so that it keeps its place.
std::vector<int> Candidates(const Span& span) {
    std::vector<int> ids;
    for (const MasterMissionData* mission : RunningMissions()) {
        if (mission->SpanKind != span.SpanKind) continue;
        const bool isTaken = IsHeld(span, mission->Id) || Contains(span.DropMissions, mission->Id);
        if (isTaken && span.SpanMethod != SpanMethodDefine::Loop) continue;
        if (MeetsUnlockEntries(*mission)) ids.push_back(mission->Id);
    }
    return ids;
}

/// The first candidate after the last pick that is not held, going round.
std::optional<int> NextInLoop(const Span& span, std::vector<int> candidates) {
    const auto last = std::ranges::find(candidates, span.LastChooseMissionId);
    if (last != candidates.end()) std::ranges::rotate(candidates, std::next(last));
    for (const int id : candidates) {
        if (!IsHeld(span, id)) return id;
    }
    return std::nullopt;
}

std::optional<int> Pick(const Span& span, const std::vector<int>& candidates) {
    if (span.SpanMethod == SpanMethodDefine::Loop) return NextInLoop(span, candidates);
    if (candidates.empty()) return std::nullopt;
    return candidates[App::RandomValue::Range(0, static_cast<int>(candidates.size()))];
}

/// Without any candidate the request stays, for the next check.
void Draw(Span& span, std::vector<int>& drawn) {
    std::vector<int> candidates = Candidates(span);
    if (candidates.empty()) return;

    while (std::ssize(span.ChosenMissions) < span.SpanNum) {
        const std::optional<int> pick = Pick(span, candidates);
        if (!pick) break;
        span.LastChooseMissionId = *pick;
        span.SetChosenMission(*pick);
        drawn.push_back(*pick);
        std::erase(candidates, *pick);
    }
    span.LotteryRequest = false;
}

} // namespace

void UserMissionData::EventCommonMissionInfo::SetChosenMission(int id) {
    if (!Contains(ChosenMissions, id)) ChosenMissions.push_back(id);
}

void UserMissionData::EventCommonMissionInfo::RemoveChosenMission(int id) {
    if (std::erase(ChosenMissions, id) > 0) SetDropMission(id);
}

void UserMissionData::EventCommonMissionInfo::SetDropMission(int id) {
    if (!Contains(DropMissions, id)) DropMissions.push_back(id);
}

Span* UserMissionData::FindSpan(int spanKind) {
    return FindBy(EventCommonMissions, &Span::SpanKind, spanKind);
}

void UserMissionData::CreateSpanEventCommonMission(int spanKind, int spanNum, SpanMethodDefine spanMethod) {
    EventCommonMissions.push_back(
        {.SpanKind = spanKind, .SpanNum = spanNum, .SpanMethod = spanMethod, .LotteryRequest = true});
}

void UserMissionData::RestoreSpanEventCommonMission(int spanKind, int spanNum, SpanMethodDefine spanMethod, int setId,
                                                    bool isRewarded) {
    if (!FindSpan(spanKind)) EventCommonMissions.push_back({.SpanKind = spanKind});
    AddInSpanEventCommonMission(spanKind, spanNum, spanMethod, setId, isRewarded);
}

void UserMissionData::AddInSpanEventCommonMission(int spanKind, int spanNum, SpanMethodDefine spanMethod, int setId,
                                                  bool isRewarded) {
    Span* span = FindSpan(spanKind);
    if (!span) return;
    span->SpanNum = spanNum;
    span->SpanMethod = spanMethod;
    span->LastChooseMissionId = setId;
    span->SetChosenMission(setId);
    if (isRewarded) span->RemoveChosenMission(setId);
}

void UserMissionData::SetDeleteEventCommonMission(int deleteId) {
    const MasterMissionData* master = FindMission(deleteId);
    if (Span* span = master ? FindSpan(master->SpanKind) : nullptr) span->RemoveChosenMission(deleteId);
}

// The pool of another event keeps what it holds and waits with its missions, so that it does not draw afresh over them
// when that event comes back while the game runs.
void UserMissionData::RefleshSpanEventCommonMission() {
    std::set<int> keptKinds = WaitingKinds(*this);
    for (const MasterMissionData* mission : RunningMissions()) {
        keptKinds.insert(mission->SpanKind);
        CheckAndOpenSpanEventCommonMissions(mission->Id);
    }
    std::erase_if(EventCommonMissions, [&](const Span& span) { return !keptKinds.contains(span.SpanKind); });
}

void UserMissionData::CheckAndRestoreEventCommonMissions() {
    for (const auto& state : GetCurrentDisplayListEventCommon()) {
        const MasterMissionData& master = *state->MasterData();
        RestoreSpanEventCommonMission(master.SpanKind, master.SpanNum, master.SpanMethod, state->Id,
                                      state->IsRewardReceived);
    }
}

bool UserMissionData::CheckAndOpenSpanEventCommonMissions(int missionId) {
    const MasterMissionData* master = FindMission(missionId);
    if (!master || FindSpan(master->SpanKind)) return false;
    CreateSpanEventCommonMission(master->SpanKind, master->SpanNum, master->SpanMethod);
    return true;
}

void UserMissionData::CheckEventCommonMissions() {
    for (Span& span : EventCommonMissions) {
        int masterSpanNum = 0;
        for (const int id : std::vector(span.ChosenMissions)) {
            const auto state = MissionGet(id);
            if (state && state->MasterData()) masterSpanNum = state->MasterData()->SpanNum;
            if (!state || HasRunOut(*state)) span.RemoveChosenMission(id);
        }
        if (span.SpanNum <= 0 && masterSpanNum > 0) span.SpanNum = masterSpanNum;
        if (std::ssize(span.ChosenMissions) < span.SpanNum) span.LotteryRequest = true;
    }
}

bool UserMissionData::IsNeedLotteryEventCommonMission() const {
    return std::ranges::any_of(EventCommonMissions, &Span::LotteryRequest);
}

std::vector<int> UserMissionData::CheckAndLotteryEventCommonMissions() {
    std::vector<int> drawn;
    for (Span& span : EventCommonMissions) {
        if (span.LotteryRequest) Draw(span, drawn);
    }
    if (!drawn.empty()) MyData().SaveData();
    return drawn;
}

bool UserMissionData::IsNeedDeleteEventCommonMission() const {
    return std::ranges::any_of(EventCommonMissions, [](const Span& span) { return !span.DropMissions.empty(); });
}

std::vector<int> UserMissionData::CheckAndGetDeleteMissionIds() {
    std::vector<int> ids;
    for (Span& span : EventCommonMissions) {
        std::ranges::copy(std::exchange(span.DropMissions, {}), std::back_inserter(ids));
    }
    return ids;
}
