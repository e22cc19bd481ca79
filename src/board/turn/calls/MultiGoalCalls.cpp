/*
 * Carries the answers about multi-destination events into the board data. The day's schedule also
 * renews the push notices, and the rewards of an arrival are joined into one list.
 */
#include "board/turn/calls/MultiGoalCalls.h"

#include "app/platform/PushNotificationController.h"
#include "board/turn/MultiDestStatus.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"

namespace {

constexpr int NoticeLeadMinutes = 10;
constexpr int GameTitleTextId = 800002;

void ScheduleNotices(const std::vector<TodaySchedule>& schedule) {
    constexpr auto Category = PushNotificationController::Category::MultiDistination;
    const auto notices = PushNotificationController::Instance();
    if (!notices || !MasterDataManager::Instance()) return;

    // Old notices go first, so that fetching the schedule again does not leave them standing
    // beside the new ones.
    notices->ClearMessage(Category);
    const std::string title = Master().GetText(TextCategory::Global, GameTitleTextId);
    const std::string message = HomeText(MasterTextHomeDefine::LOCAL_PUSH_MULTI_START);
    for (const TodaySchedule& slot : schedule) {
        // A slot whose start cannot be read gets no notice. Otherwise a start at 18:00 is
        // announced at 17:50.
        if (const auto start = TodayAt(slot.start_time)) {
            notices->SchedulingMessage(Category, start->AddMinutes(-NoticeLeadMinutes), title, message);
        }
    }
}

} // namespace

void NetworkRequestMultiGoalTodaySchedule::Perther(const Response& answer) {
    ScheduleNotices(answer.TodaySchedule);
    MyBoard().MultiSchedule = answer.TodaySchedule;
}

void NetworkRequestMultiGoalNowInformation::Perther(const Response& answer) {
    MyBoard().UpdateMultiDistination(answer.NowInfo, answer.IsGoal != 0);
}

// Plain rewards come first and presents after them, each group in the answer's order; isPresent is
// what still tells them apart in the joined list.
std::vector<BonusList::Reward> NWMultiGoalArrival::Response::rewardList() const {
    std::vector<BonusList::Reward> rewards;
    const auto append = [&rewards](const std::vector<RewardInfo>& rows, bool isPresent) {
        for (const RewardInfo& row : rows) {
            rewards.push_back({static_cast<int>(row.category), row.item_id, row.count, isPresent});
        }
    };
    append(Reward, false);
    append(Present, true);
    return rewards;
}
