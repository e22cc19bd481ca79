#pragma once

#include "net/NetworkRequest.h"

#include <optional>

// The calls of the limited events: the event and the player's standing, the rewards at point thresholds, the
// ranking by pages, the ranking-reward bands and the receipt of the ranking reward.

/// What the calls of one event send: the event they are about.
struct EventSendData {
    int event_id = 0;
    FIELDS(event_id)
};

struct NWLimitedEventGet {
    static constexpr auto Path = "event/detail";
    static constexpr std::array Kept = {"Point"};

    struct SendData {
        int is_toppage = 0; ///< 1 when the player opens the event, 0 when the game data is loaded.
        FIELDS(is_toppage)
    };

    struct EventDetailInfo {
        /// A record whose event cannot be read says nothing of the event.
        static constexpr auto IdKey = "event_id";
        int event_detail_id = 0; ///< Selects the phase, the colours and the texts.
        int event_id = 0;        ///< 0 when no event runs.
        int event_span_id = 0;
        int event_status = 0;
        std::string span_start_date;
        std::string span_end_date;
        FIELDS(event_detail_id, event_id, event_span_id, event_status, span_start_date, span_end_date)
    };

    struct Response {
        /// Absent when the answer left it out or its event could not be read, which says nothing of the event.
        std::optional<EventDetailInfo> EventDetail;
        int event_ranking = 0;          ///< 0 or less: not ranked.
        int event_before = 0;           ///< The rank before the last count.
        std::optional<int> event_point; ///< Absent where it cannot be read: the points held stay.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("EventDetail", EventDetail);
            visitor("Rank", event_ranking);
            visitor("Before", event_before);
            visitor("Point", event_point);
        }
    };

    /// The current event and the player's standing in it, as the game reads them: an answer without the event reads
    /// as no running event.
    struct Result {
        int limited_event_detail_id = 0;
        int limited_event_id = 0; ///< 0 when no event runs.
        int limited_event_span_id = 0;
        int limited_event_status = 0;
        std::string limited_span_start_date;
        std::string limited_span_end_date;
        int limited_event_ranking = 0; ///< 0 or less: not ranked.
        int limited_event_before = 0;
        int limited_event_point = 0;

        Result() = default;
        explicit Result(const Response& answer);
    };
};

/// Fetches the current event. A success says whether an event is open, and sets the player's points of it; one that
/// left the event out changes neither, since the festival's missions go with the event.
struct NetworkRequestLimitedEventGet : NetworkRequest<NWLimitedEventGet> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWEventPointRewardListGet {
    static constexpr auto Path = "event/point_reward_list";

    using SendData = EventSendData;

    struct RewardInfo {
        int mission_id = 0;
        int achieved = 0;
        int target_value = 0;
        int reward_type1 = 0;
        int reward_id1 = 0;
        int reward_value1 = 0;
        FIELDS(mission_id, achieved, target_value, reward_type1, reward_id1, reward_value1)
    };

    struct Response {
        std::vector<RewardInfo> List;
        FIELDS(List)
    };
};

using NetworkRequestEventPointRewardListGet = NetworkRequest<NWEventPointRewardListGet>;

struct NWEventRankingPageGet {
    static constexpr auto Path = "event/rank";
    static constexpr int OwnPage = -1;

    struct SendData {
        int event_id = 0;
        int page = 0; ///< From 1, or OwnPage for the page that holds the player.
        FIELDS(event_id, page)
    };

    struct UserInfo {
        int user_id = 0;
        std::string user_name;
        int rank = 0;
        int point = 0;
        FIELDS(user_id, user_name, rank, point)
    };

    struct Response {
        /// Absent where the answer's list could not be read.
        std::optional<std::vector<std::optional<UserInfo>>> List;
        int Page = 0;
        int Count = 0;
        int PageAll = 0;
        bool is_reward = false; ///< The player may receive the ranking reward now.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("List", List);
            visitor("Page", Page);
            visitor("Count", Count);
            visitor("PageAll", PageAll);
            visitor("IsReward", is_reward);
        }
    };

    /// One page of the ranking.
    struct Result {
        Response PageData;
        bool isReward = false; ///< The player may receive the ranking reward now.

        Result() = default;
        explicit Result(const Response& answer) : PageData(answer), isReward(answer.is_reward) {}
    };
};

using NetworkRequestEventRankingPageGet = NetworkRequest<NWEventRankingPageGet>;

struct NWEventRankingRewardGet {
    static constexpr auto Path = "event/reward";

    using SendData = EventSendData;

    struct RewardInfo {
        int master_id = 0;
        int event_id = 0;
        int start_rank = 0;
        int end_rank = 0;
        int category = 0;
        int item_id = 0;
        int count = 0;
        FIELDS(master_id, event_id, start_rank, end_rank, category, item_id, count)
    };

    struct Response {
        std::optional<std::vector<RewardInfo>> Reward;
        FIELDS(Reward)
    };
};

/// The rewards go to the present box on the server; nothing is added here.
using NetworkRequestEventRankingRewardGet = NetworkRequest<NWEventRankingRewardGet>;

struct NWEventRankingRewardListGet {
    static constexpr auto Path = "event/reward_list";

    using SendData = EventSendData;

    struct RewardData {
        int category = 0;
        int count = 0;
        int item_id = 0;
        FIELDS(category, count, item_id)
    };

    /// Players ranked from start_rank to end_rank receive the items.
    struct RewardInfo {
        int master_id = 0;
        int event_id = 0;
        int start_rank = 0;
        int end_rank = 0;
        std::optional<std::vector<std::optional<RewardData>>> Items;
        FIELDS(master_id, event_id, start_rank, end_rank, Items)
    };

    struct Response {
        std::optional<std::vector<std::optional<RewardInfo>>> List;
        FIELDS(List)
    };
};

using NetworkRequestEventRankingRewardListGet = NetworkRequest<NWEventRankingRewardListGet>;

/// One reward at a number of event points.
struct LimitedEventPointRewardData {
    LimitedEventPointRewardData() = default;
    LimitedEventPointRewardData(const NWEventPointRewardListGet::RewardInfo& info, int nowPoint);

    int NowPoint = 0; ///< The player's points when the list was fetched.
    int NeedPoint = 0;
    int ItemID = 0;
    int Category = 0; ///< A GameDefs::RewardItemType.
    int ItemNum = 0;
};

/// One band of the ranking rewards.
struct LimitedEventRankingRewardScrollData {
    std::optional<NWEventRankingRewardListGet::RewardInfo> ItemInfo;
};

/// The ranking-reward bands of one answer: the rows present, in order; none where its list could not be read, which
/// says nothing of whether the event pays for ranks.
struct LimitedEventRankingRewards {
    std::optional<std::vector<LimitedEventRankingRewardScrollData>> rewards;
};

/// The calls that the event windows send, each with the answer they need.
namespace LimitedEventAPI {

/// Sends a read of the current event. The festival's points come with no other call: an answer that names the running
/// festival but cannot say its points, while the device holds none of them, is asked again as the same request a few
/// times, and after that the read goes on without them.
engine::RoutineOf<NetworkRequestLimitedEventGet::Result>
ReadEvent(std::shared_ptr<NetworkRequestLimitedEventGet> request);

/// The point rewards, each with the player's present points of the event.
engine::RoutineOf<std::optional<std::vector<LimitedEventPointRewardData>>> CallPointRewardListGet(int eventId);
/// The ranking-reward bands; none where the call failed.
engine::RoutineOf<std::optional<LimitedEventRankingRewards>> CallRankingRewardListGet(int eventId);
engine::RoutineOf<NetworkRequestEventRankingPageGet::Result> CallRankingPageDataGet(int eventId, int pageNum);
engine::RoutineOf<NetworkRequestEventRankingRewardGet::Result> CallRankingRewardGet(int eventId);

} // namespace LimitedEventAPI

namespace LimitedEventUtility {

/// The picture of the event's points, "Event_" + the event id.
std::string GetEventIconImageName(int eventId);

} // namespace LimitedEventUtility
