// The login bonuses: calendar sheets that pay one day for each day of play, the daily friend bonus, and the banners
// that advertise sheets. Every day is paid into the present box.

#include "server/player/LoginBonuses.h"
#include "server/Feature.h"
#include "server/player/EventPoints.h"
#include "server/player/FriendBonus.h"

namespace server {
namespace {

constexpr auto SheetTable = "login_bonus_sheets";
constexpr auto PickupTable = "login_bonus_pickups";
/// The daily friend bonus, which has no days.
constexpr int FriendBonusSheet = 0;
constexpr int NoSheet = -1;
constexpr int LoopLength = 10;

bool IsLooping(const Json& sheet) {
    return sheet.value("is_loop", 0) == 1;
}

int DayCount(const Json& sheet) {
    return static_cast<int>(sheet.value("days", Json::array()).size());
}

/// A sheet or a banner of a limited event is offered only while that event is open.
bool IsOffered(Game& game, const Json& row) {
    const int eventId = row.value("event_id", 0);
    return eventId == 0 || eventId == OpenEventId(game);
}

/// A sheet that does not loop is over once its last day has been paid.
bool IsDue(const Json& sheet, const SheetProgress& progress, int today) {
    if (progress.lastDay == today) return false;
    const int id = sheet.at("Id");
    return id == FriendBonusSheet || IsLooping(sheet) || progress.receivedDays < DayCount(sheet);
}

/// The player's progress on SHEET. A sheet of a limited event starts afresh with each opening of its event, as its
/// dates ("every month from the 1st to the 20th") tell the player.
SheetProgress& ProgressOn(Game& game, LoginBonusState& state, const Json& sheet) {
    SheetProgress& progress = state.sheets[sheet.at("Id")];
    if (!sheet.contains("event_id")) return progress;
    const std::string opening = OpenEventPeriod(game).start;
    if (opening.empty() || progress.opening == opening) return progress;
    // Progress kept before the openings were noted belongs to the one that runs.
    if (progress.opening.empty()) {
        progress.opening = opening;
    } else {
        progress = {.opening = opening};
    }
    return progress;
}

const Json* DueSheet(Call& call, LoginBonusState& state) {
    const int today = GameDay(call.game.now);
    for (const Json& sheet : call.game.tables.Rows(SheetTable)) {
        if (IsOffered(call.game, sheet) && IsDue(sheet, ProgressOn(call.game, state, sheet), today)) return &sheet;
    }
    return nullptr;
}

/// The day of the sheet that the next receipt pays, from 1. A looping sheet starts afresh after its tenth day.
int NextDay(const Json& sheet, const SheetProgress& progress) {
    if (IsLooping(sheet)) return progress.receivedDays % std::min(LoopLength, DayCount(sheet)) + 1;
    return progress.receivedDays + 1;
}

Json DayOf(const Json& sheet, int day) {
    const Json& row = sheet.at("days").at(day - 1);
    const int id = sheet.at("Id");
    return {{"master_id", id * 100 + day}, {"login_bonus_id", id}, {"login_day", day}, {"category", row.at(0)},
            {"item_id", row.at(1)},        {"count", row.at(2)},   {"text_id", "0"},   {"message", ""}};
}

Json HeaderOf(const Json& sheet) {
    return {{"login_bonus_id", sheet.at("Id")},
            {"sort", sheet.at("Id")},
            {"titletext_id", sheet.value("titletext_id", 0)},
            {"title_logo", ""},
            {"chara_id", 0},
            {"end_message_text_id", "0"},
            {"is_loop", sheet.value("is_loop", 0)},
            {"exist_start_date", ""},
            {"exist_end_date", ""},
            {"install_check_date", ""},
            {"is_buck_ground", 0},
            {"is_filtering_user", 0}};
}

Json AllDaysOf(const Json& sheet) {
    Json days = Json::array();
    for (int day = 1; day <= DayCount(sheet); ++day) {
        days.push_back(DayOf(sheet, day));
    }
    return days;
}

Json DueBanners(Call& call, LoginBonusState& state) {
    const int today = GameDay(call.game.now);
    Json banners = Json::array();
    for (Json banner : call.game.tables.Rows(PickupTable)) {
        if (!IsOffered(call.game, banner)) continue;
        banner.erase("event_id");
        const int id = banner.at("login_bonus_id");
        const auto seen = state.pickupSeenOn.find(id);
        if (state.pickupNeverAgain.contains(id) || (seen != state.pickupSeenOn.end() && seen->second == today))
            continue;
        banners.push_back(banner);
    }
    return banners;
}

Json Check(Call& call) {
    LoginBonusState& state = call.Caller().State<LoginBonusState>();
    if (const Json* sheet = DueSheet(call, state)) {
        Json header = HeaderOf(*sheet);
        header["message_text_ids"] = Json::array();
        header["limit_text"] = sheet->value("limit_text", "");
        return {{"LoginBonus", header}, {"Contents", AllDaysOf(*sheet)}, {"Pickup", DueBanners(call, state)}};
    }
    const Json banners = DueBanners(call, state);
    Json none = {{"login_bonus_id", NoSheet}};
    return {{"LoginBonus", none}, {"Contents", Json::array()}, {"Pickup", banners}};
}

Json Get(Call& call) {
    Player& player = call.Caller();
    LoginBonusState& state = player.State<LoginBonusState>();
    const int id = call.Int("login_bonus_id");
    const Json& sheet = call.game.tables.Row(SheetTable, id);
    SheetProgress& progress = ProgressOn(call.game, state, sheet);
    const int today = GameDay(call.game.now);
    Require(IsOffered(call.game, sheet) && IsDue(sheet, progress, today));
    progress.lastDay = today;

    Json header = HeaderOf(sheet);
    header["message_text_ids"] = 0;
    header["color_id"] = sheet.value("color_id", 0);
    header["sheet_type"] = sheet.value("sheet_type", 0);
    Json answer = {{"LoginBonus", header}, {"FriendBonus", TakeFriendBonus(player)}};
    if (id == FriendBonusSheet) {
        answer["LastDay"] = 0;
        return answer;
    }
    const int day = NextDay(sheet, progress);
    ++progress.receivedDays;
    const Json paid = DayOf(sheet, day);
    const Reward reward{static_cast<RewardType>(paid.at("category").get<int>()), paid.at("item_id"), paid.at("count")};
    SendPresent(player, reward, "", id);
    answer["Contents"] = Json::array({paid});
    answer["LastDay"] = !IsLooping(sheet) && day == DayCount(sheet) ? 1 : 0;
    return answer;
}

Json ViewPickups(Call& call) {
    LoginBonusState& state = call.Caller().State<LoginBonusState>();
    const int today = GameDay(call.game.now);
    for (const int id : call.Ints("login_bonus_ids")) {
        state.pickupSeenOn[id] = today;
    }
    for (const int id : call.Ints("not_view_ever")) {
        state.pickupNeverAgain.insert(id);
    }
    return Json::object();
}

const Route routes[] = {{"loginbonus/check", Check}, {"loginbonus/get", Get}, {"loginbonus/pickup/view", ViewPickups}};

} // namespace

void MarkLoginBonusesReceivedToday(Player& player) {
    LoginBonusState& state = player.State<LoginBonusState>();
    const int today = GameDay(player.game.now);
    for (const Json& sheet : player.game.tables.Rows(SheetTable)) {
        state.sheets[sheet.at("Id")].lastDay = today;
    }
    for (const Json& banner : player.game.tables.Rows(PickupTable)) {
        state.pickupSeenOn[banner.at("login_bonus_id")] = today;
    }
}

} // namespace server
