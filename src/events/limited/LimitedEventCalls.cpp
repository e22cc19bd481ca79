#include "events/limited/LimitedEventCalls.h"

#include "board/scene/DayBorder.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "foundation/Engine.h"

namespace {

/// The asks of a festival's read beyond the first while its answers cannot say the points.
constexpr int MostAsksForPoints = 2;

int EventPointsOf(int eventId) {
    const UserEventPointData* points = MyItems().GetEventPointData(eventId);
    return points ? points->Num : 0;
}

/// A read that names an event leaves its points on the device whenever it can say them, 0 included.
bool ArePointsUnread(const NWLimitedEventGet::Result& event) {
    return event.limited_event_id != 0 && !MyItems().GetEventPointData(event.limited_event_id);
}

/// The period's last day is a day of the game, which ends at the next day's turn; an end that cannot be read is none.
std::optional<engine::DateTime> PeriodEnd(const std::string& lastDay) {
    const std::optional<engine::DateTime> day = engine::DateTime::Parse(lastDay);
    if (!day) return std::nullopt;
    return DayBorder::EndOfGameDay(*day);
}

/// The period of the same event that comes next by its number within the event; nothing after its last. The periods
/// are keyed by their rows, from 1.
const MasterData::MasterLimitedEventDetailData* NextPeriodOf(const MasterData::MasterLimitedEventDetailData& period) {
    const MasterData::MasterLimitedEventDetailData* next = nullptr;
    for (int id = 1; const auto* later = Master().GetMasterLimitedEventDetailData(id); ++id) {
        if (later->LimitedEventId != period.LimitedEventId || later->DetailSpan <= period.DetailSpan) continue;
        if (!next || later->DetailSpan < next->DetailSpan) next = later;
    }
    return next;
}

/// Whether the event goes on after the period of this detail id, into one in which the player still takes part. A
/// closed period need not follow an event's last: where the next event opens at once, it does not.
bool GoesOnAfter(int detailId) {
    const auto* period = Master().GetMasterLimitedEventDetailData(detailId);
    if (!period) return false;
    const auto* next = NextPeriodOf(*period);
    return next && next->EventStatus != GameDefs::LimitedEventStatus::Close;
}

/// The event whose period comes next after the last of this period's event. The master table lists the periods in the
/// order of the month, each event's closed one among them, which need not come (another event may open at once); after
/// its last row the first comes again.
int EventThatFollows(int detailId) {
    const auto* period = Master().GetMasterLimitedEventDetailData(detailId);
    if (!period) return 0;
    int rows = 0;
    while (Master().GetMasterLimitedEventDetailData(rows + 1)) {
        ++rows;
    }
    for (int step = 1; step < rows; ++step) {
        const auto* later = Master().GetMasterLimitedEventDetailData((detailId - 1 + step) % rows + 1);
        const bool isOfAnotherEvent = later->LimitedEventId != period->LimitedEventId;
        if (isOfAnotherEvent && later->EventStatus != GameDefs::LimitedEventStatus::Close) return later->LimitedEventId;
    }
    return 0;
}

/// Where the event ends, as far as the answer says: with the period named, unless another period of the event follows;
/// then its end is learnt when the event is read again.
std::optional<engine::DateTime> EventEnd(const NWLimitedEventGet::EventDetailInfo& detail) {
    if (GoesOnAfter(detail.event_detail_id)) return std::nullopt;
    return PeriodEnd(detail.span_end_date);
}

} // namespace

NWLimitedEventGet::Result::Result(const Response& answer)
    : limited_event_ranking(answer.event_ranking), limited_event_before(answer.event_before), limited_event_point(0) {
    const EventDetailInfo detail = answer.EventDetail.value_or(EventDetailInfo());
    limited_event_point = answer.event_point.value_or(EventPointsOf(detail.event_id));
    limited_event_detail_id = detail.event_detail_id;
    limited_event_id = detail.event_id;
    limited_event_span_id = detail.event_span_id;
    limited_event_status = detail.event_status;
    limited_span_start_date = detail.span_start_date;
    limited_span_end_date = detail.span_end_date;
}

// Read as no event, an answer that left the event out would delete every mission of the running festival.
void NetworkRequestLimitedEventGet::Perther(const Response& answer) {
    if (!answer.EventDetail) return;
    MyProfile().SetLimitedEventRead(true);
    const int eventId = answer.EventDetail->event_id;
    MyProfile().SetIsNowLimitedEventOpen(eventId != 0);
    MyProfile().SetNowLimitedEventId(eventId);
    MyProfile().SetNowLimitedEventEnd(EventEnd(*answer.EventDetail));
    MyProfile().SetFollowingLimitedEventId(EventThatFollows(answer.EventDetail->event_detail_id));
    if (eventId == 0) return;
    // The server's count replaces whatever was added locally since the last answer.
    if (!answer.event_point) return;
    MyItems().Initialize_EventPoint();
    MyItems().AddEventPointData(eventId, *answer.event_point);
}

RoutineOf<NetworkRequestLimitedEventGet::Result>
LimitedEventAPI::ReadEvent(std::shared_ptr<NetworkRequestLimitedEventGet> request) {
    co_await Send(request);
    for (int ask = 0; ask < MostAsksForPoints; ++ask) {
        if (!request->response() || !ArePointsUnread(request->response())) break;
        co_await Send(request);
    }
    co_return request->response();
}

LimitedEventPointRewardData::LimitedEventPointRewardData(const NWEventPointRewardListGet::RewardInfo& info,
                                                         int nowPoint)
    : NowPoint(nowPoint), NeedPoint(info.target_value), ItemID(info.reward_id1), Category(info.reward_type1),
      ItemNum(info.reward_value1) {}

RoutineOf<std::optional<std::vector<LimitedEventPointRewardData>>>
LimitedEventAPI::CallPointRewardListGet(int eventId) {
    const auto answer = co_await Call<NetworkRequestEventPointRewardListGet>(eventId);
    if (!answer) co_return std::nullopt;
    const int nowPoint = EventPointsOf(eventId);
    std::vector<LimitedEventPointRewardData> rewards;
    for (const auto& row : answer.List)
        rewards.emplace_back(row, nowPoint);
    co_return rewards;
}

// A list of rows of which none could be read is read no more than a list left out.
RoutineOf<std::optional<LimitedEventRankingRewards>> LimitedEventAPI::CallRankingRewardListGet(int eventId) {
    const auto answer = co_await Call<NetworkRequestEventRankingRewardListGet>(eventId);
    if (!answer) co_return std::nullopt;
    LimitedEventRankingRewards bands;
    if (!answer.List) co_return bands;
    std::vector<LimitedEventRankingRewardScrollData> read;
    for (const auto& row : *answer.List) {
        if (row) read.push_back({*row});
    }
    if (read.empty() && !answer.List->empty()) co_return bands;
    bands.rewards = std::move(read);
    co_return bands;
}

RoutineOf<NetworkRequestEventRankingPageGet::Result> LimitedEventAPI::CallRankingPageDataGet(int eventId, int pageNum) {
    return Call<NetworkRequestEventRankingPageGet>(eventId, pageNum);
}

RoutineOf<NetworkRequestEventRankingRewardGet::Result> LimitedEventAPI::CallRankingRewardGet(int eventId) {
    return Call<NetworkRequestEventRankingRewardGet>(eventId);
}

std::string LimitedEventUtility::GetEventIconImageName(int eventId) {
    return "Event_" + std::to_string(eventId);
}
