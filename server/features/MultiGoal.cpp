// The day's races to several destinations at once.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Races.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// An upper limit: a player with fewer open stations gets shorter races.
constexpr size_t CitiesPerRace = 3;
/// The other travellers are made up: one of them arrives this often.
constexpr Time ArrivalInterval = 5 * Minute;

// Both ranks are inclusive. The column is the one in the city's bonus row that holds the prizes
// for these ranks.
struct Band {
    int firstRank;
    int lastRank;
    const char* column;
};

// Keep these in ascending order and without gaps: Finish searches them by last rank and takes the
// lowest possible rank from the final band.
constexpr Band Bands[] = {{1, 3, "Item1st"}, {4, 6, "Item2nd"}, {7, 9, "Item3rd"}, {10, 99, "Item4th"}};

// A race runs from its start up to, but not including, its end. The start also identifies it when
// a finish is recorded. A default race, with no cities, stands for none.
struct Race {
    Time start = 0;
    Time end = 0;
    int multiplier = 1;
    std::vector<int> cities;

    STORED(Race, start, end, multiplier, cities)
};

/// Each player's races are drawn once a day, from the regions that are open to them.
struct Races {
    static constexpr auto Key = "races";

    Time drawnFor = 0;
    std::vector<Race> today;
    /// The race that the client shows. It can be finished until the client has heard of its end.
    Race shown;
    /// The start of the last race that the player finished, and the answer, should the report come again.
    Time finished = 0;
    std::string result;

    STORED(Races, drawnFor, today, shown, finished, result)
};

std::vector<int> DrawCities(Player& player) {
    std::vector<int> cities;
    for (const auto& [mapId, cell] : RouteCells(player.game)) {
        // Area level 0 opens region 1, and each further level opens one more. The level is read
        // when the day's races are drawn, so a region opened later counts from the next draw.
        const bool isOpen = cell.region <= player.State<Board>().areaLevel + 1;
        if (cell.type == CellType::Station && isOpen) cities.push_back(cell.parameter);
    }
    player.game.random.Shuffle(cities);
    cities.resize(std::min(cities.size(), CitiesPerRace));
    return cities;
}

Races& RacesOf(Player& player) {
    Races& races = player.State<Races>();
    const Time midnight = Midnight(player.game.now);
    // The exchange notes today's midnight and hands back the previous one. If they are equal, the
    // races are already drawn; otherwise this is the first call of a new day. Only the day's list
    // is redrawn: the shown race and the last result stay, so a race shown before midnight can
    // still be finished after it.
    if (std::exchange(races.drawnFor, midnight) == midnight) return races;

    races.today.clear();
    for (const Json& slot : player.game.tables.Rows("multi_goal_slots")) {
        // Hours count from midnight, so a start hour of 20 means 20:00. Each slot draws its own
        // cities, and a city may turn up in several races.
        races.today.push_back({midnight + slot.value("StartHour", 0) * Hour, midnight + slot.value("EndHour", 0) * Hour,
                               slot.value("Multiplier", 1), DrawCities(player)});
    }
    return races;
}

/// One without cities when none is running.
Race RunningRace(Player& player) {
    for (const Race& race : RacesOf(player).today) {
        // The end is exclusive, so of two races back to back only the later one runs at the moment
        // they meet. If slots overlap, the first in the list wins.
        if (race.start <= player.game.now && player.game.now < race.end) return race;
    }
    return {};
}

std::vector<Reward> Prize(Game& game, const Race& race, int city, const Band& band) {
    // The city's row names a bonus row, and the band picks the column in it. A missing column
    // gives an empty prize.
    const int bonusId = game.tables.Row("master_city", city).value("MultiBonusId", 0);
    std::vector<Reward> prize;
    for (const Json& item : game.tables.Row("master_city_multibonus", bonusId).value(band.column, Json::array())) {
        const int id = item.value("ItemId", 0);
        // OfItem is asked only for the type that belongs to the item. The amount is scaled by the
        // race: 2 items at a multiplier of 3 pay 6.
        prize.push_back({Reward::OfItem(id, 0).type, id, item.value("Value", 0) * race.multiplier});
    }
    return prize;
}

Json DescribeCity(Game& game, const Race& race, int city) {
    Json bands = Json::array();
    for (const Band& band : Bands) {
        Json rewards = Json::array();
        // Prize also decides what Finish pays, so the rewards listed here match those granted.
        for (const auto& [type, id, count] : Prize(game, race, city, band)) {
            rewards.push_back({{"reward_item_type", type}, {"reward_item_id", id}, {"reward_item_num", count}});
        }
        bands.push_back({{"start_rank", band.firstRank}, {"end_rank", band.lastRank}, {"reward", rewards}});
    }
    return {{"city_id", std::to_string(city)}, {"bonus_list", bands}};
}

Json Describe(Game& game, const Race& race) {
    constexpr auto TimeOfDay = "%H:%M:%S";
    Json cities = Json::array();
    for (const int city : race.cities) {
        cities.push_back(DescribeCity(game, race, city));
    }
    return {{"bonus", race.multiplier},
            {"start_time", FormatTime(race.start, TimeOfDay)},
            {"end_time", FormatTime(race.end, TimeOfDay)},
            {"goal_city", cities}};
}

Json TodaySchedule(Call& call) {
    Json schedule = Json::array();
    for (const Race& race : RacesOf(call.Caller()).today) {
        schedule.push_back(Describe(call.game, race));
    }
    return {{"TodaySchedule", schedule}};
}

Json NowInformation(Call& call) {
    Races& races = RacesOf(call.Caller());
    // This is what lets a race be finished past its end: Finish looks at the shown race, not at
    // the clock. Once no race runs, the shown one is replaced by an empty race, and Finish then
    // refuses every city.
    races.shown = RunningRace(call.Caller());
    // Must come before the comparison below: an empty race starts at 0, which equals the initial
    // value of finished and would read as a goal reached.
    if (races.shown.cities.empty()) return {{"IsGoal", 0}};
    return {{"IsGoal", races.finished == races.shown.start ? 1 : 0}, {"NowInfo", Describe(call.game, races.shown)}};
}

Json Finish(Call& call) {
    Player& player = call.Caller();
    Races& races = RacesOf(player);
    const Race& race = races.shown;
    const RouteCell& cell = RouteCellAt(call.game, call.Int("map_id"));
    Require(cell.type == CellType::Station && std::ranges::count(race.cities, cell.parameter) > 0);
    // A repeated report gets the stored answer and no second prize, even if it names another city
    // of the same race.
    if (races.finished == race.start) return Json::parse(races.result);

    // One traveller arrives per full interval. After 12 minutes 2 are ahead, which gives rank 3
    // and the first band; after 15 minutes it is rank 4 and the second. From 490 minutes on the
    // rank stays at 99.
    const Time ahead = (call.game.now - race.start) / ArrivalInterval;
    const int rank = static_cast<int>(std::clamp<Time>(ahead + 1, 1, std::rbegin(Bands)->lastRank));
    // Finds the first band whose last rank is not below the rank: 5 passes over 3 and stops at 6.
    // The clamp above guarantees that there is one.
    const Band& band = *std::ranges::lower_bound(Bands, rank, {}, &Band::lastRank);
    Json answer = {{"Rank", rank}, {"Bonus", race.multiplier}, {"Reward", Json::array()}, {"Present", Json::array()}};
    for (const Reward& reward : Prize(call.game, race, cell.parameter, band)) {
        GrantAndList(player, reward, answer);
    }
    races.finished = race.start;
    races.result = answer.dump();
    return answer;
}

void TellWhetherRunning(Player& player, const TurnReport&, Json& answer) {
    // Looking for the running race also draws the day's races if this is the first call of the
    // day.
    answer["NowMulti"] = RunningRace(player).cities.empty() ? 0 : 1;
}

const OnTurnEnd tellWhetherRunning("multi-destinations", TellWhetherRunning);

const Route routes[] = {
    {"multigoal/todayschedule", TodaySchedule},
    {"multigoal/nowinformation", NowInformation},
    {"multigoal/goal", Finish},
};

} // namespace

// Follows the clock and not the shown race, so it is empty as soon as a race ends, even while
// Finish would still accept it.
std::vector<int> CitiesRacedNow(Player& player) {
    return RunningRace(player).cities;
}

} // namespace server
