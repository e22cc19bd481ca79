// The limited events, which come back each month: the blossom festival and, at the month's end, the moon-viewing
// festival. Players collect their points (petals, dumplings) and are paid at point thresholds. The blossom festival
// also ranks them against the simulated players; after the totalling, the ranked receive the rewards of their band.

#include "server/Feature.h"
#include "server/player/EventPoints.h"
#include "server/player/Neighbours.h"

#include <algorithm>

namespace server {
namespace {

constexpr auto CalendarTable = "event_calendar";
/// The client's records of the periods, which say which of them is the open one.
constexpr auto DetailTable = "master_limited_event_detail";
constexpr int StatusOpen = 1;
constexpr auto PointRewardTable = "event_point_rewards";
constexpr auto RankRewardTable = "event_rank_rewards";
constexpr int PageSize = 10;
constexpr int OwnPage = -1;
/// The event status of the periods, as the client's master detail records also give them.
constexpr int StatusCloseReward = 2;
constexpr int RankingPresentText = 20;
/// The key of a point reward's row that names the present text of its festival; the client's list does not carry it.
constexpr auto PointRewardTextKey = "present_text_id";
/// How the lineups write the first and the last moment of a period.
constexpr auto PeriodDateForm = "%Y/%m/%d %H:%M";

struct Standing {
    int userId = 0;
    int points = 0;
    int rank = 0;
};

/// What a player has been told of the festivals, and what he has received.
struct EventRecord {
    static constexpr auto Key = "limited_event";

    /// The rank last shown on each festival's top, in the month of lastRankMonth.
    std::map<int, int> lastRanks;
    int lastRankMonth = 0;
    std::set<int> rewardedCycles; ///< The months, as yyyymm, whose ranking reward was paid.
    /// The point rewards sent in the month of pointRewardMonth, as the points that reach them, by festival.
    std::map<int, std::set<int>> pointRewardsSent;
    int pointRewardMonth = 0;

    STORED(EventRecord, lastRanks, lastRankMonth, rewardedCycles, pointRewardsSent, pointRewardMonth)
};

// The calendar's days are the game's, which begin at 04:00, so that a festival opens and closes where the client's day
// turns and it reads the festival again.
int DayOfMonth(Time now) {
    return std::stoi(FormatTime(OnGameCalendar(now), "%d"));
}

/// The day before the first of the next month is the last of this one.
int DaysInMonthOf(Time now) {
    const Time date = OnGameCalendar(now);
    Time day = date;
    while (FormatTime(day + Day, "%m") == FormatTime(date, "%m")) {
        day += Day;
    }
    return std::stoi(FormatTime(day, "%d"));
}

/// When the game's day DAY of this month begins.
Time BeginningOfDay(Time now, int day) {
    return Midnight(OnGameCalendar(now)) + (day - DayOfMonth(now)) * Day + DayBeginsAt;
}

/// The last day of a period, within this month.
int LastDayOf(Time now, const Json& period) {
    return std::min(period.at("to_day").get<int>(), DaysInMonthOf(now));
}

const Json* CurrentPeriod(Game& game) {
    const int day = DayOfMonth(game.now);
    for (const Json& period : game.tables.Rows(CalendarTable)) {
        if (period.at("from_day") <= day && day <= period.at("to_day")) return &period;
    }
    return nullptr;
}

bool IsOpenPeriod(Game& game, const Json& period) {
    for (const Json& detail : game.tables.Rows(DetailTable)) {
        if (detail.at("LimitedEventDetailId") == period.at("Id")) return detail.value("EventStatus", 0) == StatusOpen;
    }
    return false;
}

/// How much of this month's open period of the event has passed: 0 before it, 1 after it or without one.
double ShareOfOpenPeriod(Game& game, int eventId) {
    for (const Json& period : game.tables.Rows(CalendarTable)) {
        if (period.at("event_id") != eventId || !IsOpenPeriod(game, period)) continue;
        const Time start = BeginningOfDay(game.now, period.at("from_day"));
        const Time end = BeginningOfDay(game.now, LastDayOf(game.now, period)) + Day;
        return std::clamp(static_cast<double>(game.now - start) / static_cast<double>(end - start), 0.0, 1.0);
    }
    return 1;
}

std::vector<Standing> Standings(Call& call, int eventId) {
    std::vector<Standing> standings;
    const auto addIfRanked = [&](Player& player) {
        if (const int points = EventPointsOf(player, eventId); points > 0) standings.push_back({player.id, points});
    };
    for (const int id : SimulatedPlayers(call.game)) {
        if (Player* other = call.game.FindPlayer(id)) addIfRanked(*other);
    }
    addIfRanked(call.Caller());
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return a.points != b.points ? a.points > b.points : a.userId < b.userId;
    });
    for (size_t place = 0; place < standings.size(); ++place) {
        standings[place].rank = static_cast<int>(place) + 1;
    }
    return standings;
}

int RankOf(const std::vector<Standing>& standings, int userId) {
    const auto found = std::ranges::find(standings, userId, &Standing::userId);
    return found != standings.end() ? found->rank : 0;
}

const Json* BandOf(Game& game, int eventId, int rank) {
    for (const Json& band : game.tables.Rows(RankRewardTable)) {
        if (band.at("event_id") == eventId && band.at("start_rank") <= rank && rank <= band.at("end_rank"))
            return &band;
    }
    return nullptr;
}

bool IsRewardDue(Call& call, const Json& period, int rank) {
    const bool isRewardPeriod = period.at("Id") == StatusCloseReward + 1;
    const EventRecord& record = call.Caller().State<EventRecord>();
    return isRewardPeriod && rank > 0 && BandOf(call.game, period.at("event_id"), rank) != nullptr &&
           !record.rewardedCycles.contains(GameMonth(call.game.now));
}

/// The rank that the festival's top showed last this month, which the top shows beside the rank of now; none in a month
/// in which it has not been shown.
int& LastRankShown(Call& call, int eventId) {
    EventRecord& record = call.Caller().State<EventRecord>();
    if (record.lastRankMonth != GameMonth(call.game.now)) {
        record.lastRanks.clear();
        record.lastRankMonth = GameMonth(call.game.now);
    }
    return record.lastRanks[eventId];
}

/// The point rewards of a festival sent this month: each month's festival starts afresh, as its points do.
std::set<int>& PointRewardsSentThisMonth(Player& player, int eventId) {
    EventRecord& record = player.State<EventRecord>();
    if (record.pointRewardMonth != GameMonth(player.game.now)) {
        record.pointRewardsSent.clear();
        record.pointRewardMonth = GameMonth(player.game.now);
    }
    return record.pointRewardsSent[eventId];
}

Reward PointRewardOf(const Json& row) {
    return {static_cast<RewardType>(row.at("reward_type1").get<int>()), row.at("reward_id1"), row.at("reward_value1")};
}

/// Sends to the present box each reward of the festival that the player's points reach and that this month's festival
/// has not sent yet. Simulated players are paid nothing.
void SendReachedPointRewards(Player& player, int eventId) {
    if (IsSimulated(player.game, player.id)) return;
    const int points = EventPointsOf(player, eventId);
    std::set<int>& sent = PointRewardsSentThisMonth(player, eventId);
    for (const Json& row : player.game.tables.Rows(PointRewardTable)) {
        const int target = row.at("target_value");
        if (row.at("event_id") != eventId || points < target || !sent.insert(target).second) continue;
        SendPresent(player, PointRewardOf(row), "", row.value(PointRewardTextKey, 0));
    }
}

Json Detail(Call& call) {
    const Json* period = CurrentPeriod(call.game);
    if (!period) return {{"EventDetail", {{"event_detail_id", 0}, {"event_id", 0}}}, {"Rank", 0}, {"Point", 0}};
    const int eventId = period->at("event_id");
    Player& player = call.Caller();
    const int points = EventPointsOf(player, eventId);
    const int rank = points > 0 ? RankOf(Standings(call, eventId), player.id) : 0;
    int& lastRank = LastRankShown(call, eventId);
    const int before = lastRank;
    if (call.Int("is_toppage") == 1) lastRank = rank;
    const std::string month = FormatTime(OnGameCalendar(call.game.now), "%Y-%m-");
    const Json detail = {{"event_detail_id", period->at("Id")},
                         {"event_id", eventId},
                         {"event_span_id", GameMonth(call.game.now)},
                         {"event_status", period->at("Id")},
                         {"span_start_date", month + std::to_string(period->at("from_day").get<int>())},
                         {"span_end_date", month + std::to_string(LastDayOf(call.game.now, *period))}};
    return {{"EventDetail", detail}, {"Rank", rank}, {"Before", before}, {"Point", points}};
}

Json PointRewards(Call& call) {
    const int eventId = call.Int("event_id");
    const int points = EventPointsOf(call.Caller(), eventId);
    Json list = Json::array();
    for (Json row : call.game.tables.Rows(PointRewardTable)) {
        if (row.at("event_id") != eventId) continue;
        row["achieved"] = points >= row.at("target_value") ? 1 : 0;
        row.erase("event_id");
        row.erase(PointRewardTextKey);
        list.push_back(std::move(row));
    }
    return {{"List", list}};
}

Json RankRewards(Call& call) {
    const int eventId = call.Int("event_id");
    Json list = Json::array();
    for (const Json& band : call.game.tables.Rows(RankRewardTable)) {
        if (band.at("event_id") != eventId) continue;
        Json items = Json::array();
        for (const Json& item : band.at("Items")) {
            items.push_back({{"category", item.at(0)}, {"count", item.at(1)}, {"item_id", item.at(2)}});
        }
        list.push_back({{"master_id", band.at("Id")},
                        {"event_id", eventId},
                        {"start_rank", band.at("start_rank")},
                        {"end_rank", band.at("end_rank")},
                        {"Items", items}});
    }
    return {{"List", list}};
}

Json RankingPage(Call& call) {
    const int eventId = call.Int("event_id");
    const auto standings = Standings(call, eventId);
    const int pageCount = std::max(1, static_cast<int>((standings.size() + PageSize - 1) / PageSize));
    int page = call.Int("page");
    if (page == OwnPage) page = std::max(RankOf(standings, call.Caller().id) - 1, 0) / PageSize + 1;
    page = std::clamp(page, 1, pageCount);
    Json list = Json::array();
    for (size_t index = (page - 1) * PageSize; index < std::min(standings.size(), size_t(page * PageSize)); ++index) {
        const Standing& standing = standings[index];
        Player* player = call.game.FindPlayer(standing.userId);
        const std::string name = player ? player->State<Profile>().name : "";
        list.push_back(
            {{"user_id", standing.userId}, {"user_name", name}, {"rank", standing.rank}, {"point", standing.points}});
    }
    const Json* period = CurrentPeriod(call.game);
    const bool isReward = period && IsRewardDue(call, *period, RankOf(standings, call.Caller().id));
    return {{"List", list},
            {"Page", page},
            {"Count", static_cast<int>(standings.size())},
            {"PageAll", pageCount},
            {"IsReward", isReward}};
}

Json ReceiveRankingReward(Call& call) {
    const int eventId = call.Int("event_id");
    const Json* period = CurrentPeriod(call.game);
    Require(period != nullptr && period->at("event_id") == eventId);
    Player& player = call.Caller();
    const int rank = RankOf(Standings(call, eventId), player.id);
    Require(IsRewardDue(call, *period, rank));
    player.State<EventRecord>().rewardedCycles.insert(GameMonth(call.game.now));
    const Json& band = *BandOf(call.game, eventId, rank);
    Json paid = Json::array();
    for (const Json& item : band.at("Items")) {
        const Reward reward{static_cast<RewardType>(item.at(0).get<int>()), item.at(2), item.at(1)};
        SendPresent(player, reward, "", RankingPresentText);
        paid.push_back({{"master_id", band.at("Id")},
                        {"event_id", eventId},
                        {"start_rank", band.at("start_rank")},
                        {"end_rank", band.at("end_rank")},
                        {"category", item.at(0)},
                        {"item_id", item.at(2)},
                        {"count", item.at(1)}});
    }
    return {{"Reward", paid}};
}

const OnEventPointsGained sendReachedPointRewards("limited events", SendReachedPointRewards);

const Route routes[] = {{"event/detail", Detail},
                        {"event/point_reward_list", PointRewards},
                        {"event/reward_list", RankRewards},
                        {"event/rank", RankingPage},
                        {"event/reward", ReceiveRankingReward}};

} // namespace

int RunningEventId(Game& game) {
    const Json* period = CurrentPeriod(game);
    return period ? period->at("event_id").get<int>() : 0;
}

int RunningPeriodId(Game& game) {
    const Json* period = CurrentPeriod(game);
    return period ? period->at("Id").get<int>() : 0;
}

int OpenEventId(Game& game) {
    const Json* period = CurrentPeriod(game);
    return period && IsOpenPeriod(game, *period) ? period->at("event_id").get<int>() : 0;
}

void AddEventPoints(Player& player, int count) {
    if (const int eventId = OpenEventId(player.game); eventId != 0 && count > 0) {
        Grant(player, {RewardType::Crystal, eventId, count});
    }
}

int EventPointsOf(Player& player, int eventId) {
    if (IsSimulated(player.game, player.id))
        return SimulatedEventPoints(player, ShareOfOpenPeriod(player.game, eventId));
    return Held(player, RewardType::Crystal, eventId);
}

bool IsOfferedNow(Game& game, const Json& row) {
    return !row.contains("event_id") || row.at("event_id") == OpenEventId(game);
}

EventPeriod OpenEventPeriod(Game& game) {
    const Json* period = CurrentPeriod(game);
    if (!period || !IsOpenPeriod(game, *period)) return {};
    const Time start = BeginningOfDay(game.now, period->at("from_day"));
    const Time end = BeginningOfDay(game.now, LastDayOf(game.now, *period)) + Day - Minute;
    return {FormatTime(start, PeriodDateForm), FormatTime(end, PeriodDateForm)};
}

EventPeriod OfferPeriodOf(Game& game, const Json& row, const char* startKey, const char* endKey) {
    if (row.contains("event_id")) return OpenEventPeriod(game);
    return {row.value(startKey, ""), row.value(endKey, "")};
}

} // namespace server
