/*
 * Applies the server's answer to a turn's end to the data that the device holds, and then reports
 * arrivals to the analytics. `Perther` writes moves, clock and wallet first, then the effects, the
 * event state, the good count and the badges, and skips each of these later parts where the
 * answer's own could not be read. The two report functions work from arrival ids that were left in
 * the profile earlier, not from the answer.
 */
#include "board/turn/calls/NetworkRequestTurnEnd.h"

#include "app/platform/Analytics.h"
#include "board/items/BoardItemCalls.h"
#include "board/items/BoardItemManager.h"
#include "board/turn/MultiDestStatus.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "foundation/InGameDateTime.h"

namespace {

// An effect is ended by writing 0 remaining turns under the user type that it already has.
void EndEffectsNotListed(const std::vector<EffectRow>& rows) {
    BoardItemManager& effects = *BoardItemManager::Instance();
    for (const int itemId : effects.GetEffectItems()) {
        if (std::ranges::count(rows, itemId, &EffectRow::item_id) > 0) continue;
        effects.UpdatePanelEffectFromAPI(itemId, effects.GetEffectItemUser(itemId), 0);
    }
}

/// An effect that the answer does not list has ended, unless the list left rows out or could not be read (SHORTENED).
void TakeEffects(const std::vector<EffectRow>& rows, bool isShortened) {
    // The missing effects must end before the rows are written, and only when the list is
    // complete: a row that was merely unreadable would otherwise end an effect still in force.
    if (!isShortened) EndEffectsNotListed(rows);
    BoardItemManager& effects = *BoardItemManager::Instance();
    for (const EffectRow& row : rows) {
        effects.UpdatePanelEffectFromAPI(row.item_id, static_cast<BoardItemManager::ItemUserType>(row.use_type),
                                         row.remained_turn);
    }
}

// Clearing the id makes one arrival count once, as the next turn end would report it again. An id
// without a master row returns before anything is cleared or sent.
void ReportArrival(UserProfileData& profile) {
    const auto* city = Master().GetMasterCityData(profile.m_ArrivedNormalGoalId);
    if (!city) return;
    profile.m_ArrivedNormalGoalId = 0;
    Analytics::CustomEvent("ArrivedCity",
                           {{"CityMasterID", city->Id}, {"CityLevel", city->Rank}, {"UserLevel", profile.m_UserLevel}});
}

// The id is cleared before the schedule is looked at, so with an empty schedule the arrival is
// dropped and not reported later.
void ReportMultiArrival(UserProfileData& profile) {
    const auto* city = Master().GetMasterCityData(profile.m_ArrivedMultiGoalId);
    if (!city) return;
    profile.m_ArrivedMultiGoalId = 0;
    const auto& schedule = MyBoard().MultiSchedule;
    if (schedule.empty()) return;

    // Searches backwards for the latest slot that has ended, and stops at the first slot if none
    // has. With three slots of which two have ended, `slot` is 1 and the event reports EventTime
    // 2.
    size_t slot = schedule.size() - 1;
    while (slot > 0 && CheckMultiDestStatus(schedule[slot]) != MultiDestOpenStatus::END) {
        --slot;
    }
    // A start time that cannot be read falls back to now, which makes the time taken about 0.
    const TimeSpan taken = GameNow() - TodayAt(schedule[slot].start_time).value_or(GameNow());
    Analytics::CustomEvent("ArrivedCityMulti", {{"CityMasterID", city->Id},
                                                {"CityLevel", city->Rank},
                                                {"EventTime", slot + 1},
                                                {"ClearTime", taken.Hours() * 60 + taken.Minutes()}});
}

} // namespace

void NetworkRequestTurnEnd::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    profile.TakeMoves(answer.user_info);
    profile.TakeMoveClock(answer.user_info.last_movable_count_update);
    profile.TakeWallet(answer.user_info);
    TakeEffects(answer.effect_info, HasLeftRowsOut("Effect_info"));
    // The server counted the effects down: where its list could not be read, or a row kept the turns that the device
    // held before the count, the device reads it again.
    if (HasLeftRowsOut("Effect_info") || HasKeptHeldFields("Effect_info")) {
        // The readable rows are already applied at this point; this asks for the effects again and
        // does not hold up the rest.
        CallAndForget<NetworkRequestBoardItemEffect>();
    }
    if (!HasLeftRowsOut("NowMulti")) MyBoard().MultiDistinationsServerState = answer.multi_distination_state();
    if (!HasLeftRowsOut("GoodCount")) profile.m_GoodPoint = answer.good_count;
    // Clears before the badges are taken, as the other order would wipe the new ones.
    profile.NotificationStatusClear();
    if (!HasLeftRowsOut("Batch")) profile.TakeBadges(answer.batch_info);
    ReportArrival(profile);
    ReportMultiArrival(profile);
}
