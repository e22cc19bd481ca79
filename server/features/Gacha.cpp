// The gachas: their lineup, what each can give, and a play.
#include "server/Feature.h"
#include "server/player/EventPoints.h"

namespace server {
namespace {

// Serves the rows of the "gachas" table through three routes: a list with one entry per button,
// the rates and prizes of one gacha, and a play. A play finds the gacha among those on offer,
// checks the button, then either uses up the day's free play or spends the price, and only then
// draws. Each prize is handed out before the next is drawn. FreePlays is the state kept here: the
// list reads it to show what is still free, and the charge writes it. Buttons count from 1 in
// calls and keys but from 0 in the table's array.
constexpr int SinglePlay = 1;
// Also the place of FriendPoint in Currencies, so the two must change together.
constexpr int FriendPointCurrency = 2;
constexpr int MultiDraws = 11;
constexpr int FriendMultiDraws = 10;
// Rarities run from 0 to 5, and a gacha needs a rate for each, as both Detail and Draw read all
// six.
constexpr int Rarities = 6;
/// The rates are given to the thousandth of a percent.
constexpr double RateScale = 1000;
/// By the tables' number for the currency.
constexpr std::array Currencies = {RewardType::Diamond, RewardType::GachaTicket, RewardType::FriendPoint};
/// The categories of the client's item types, in which "Gacha_result" names what was drawn.
constexpr int CrystalItemType = 6;
constexpr int DecorationItemType = 8;

/// The game day on which each free button was last used, by gacha id * 100 + button.
struct FreePlays {
    static constexpr auto Key = "gacha_free_plays";

    std::map<int, int> lastDay;

    STORED(FreePlays, lastDay)
};

const Json& Buttons(const Json& gacha) {
    return gacha.at("buttons");
}

// Button 3 of gacha 12 gives 1203. Buttons must stay below 100, or button 101 of gacha 12 would
// share 1301 with button 1 of gacha 13.
int FreeKey(const Json& gacha, int button) {
    return gacha.value("id", 0) * 100 + button;
}

// The free play comes back when the game day's number changes, not a full day after its use. A
// button without an entry has never been used free. The button must already be known to exist.
bool IsFreeNow(Player& player, const Json& gacha, int button) {
    if (Buttons(gacha).at(button - 1).value("daily_free", 0) != 1) return false;
    const auto& days = player.State<FreePlays>().lastDay;
    const auto used = days.find(FreeKey(gacha, button));
    return used == days.end() || used->second != GameDay(player.game.now);
}

Json DescribeButton(Player& player, const Json& gacha, int button) {
    const Json& entry = Buttons(gacha).at(button - 1);
    const EventPeriod period = OfferPeriodOf(player.game, gacha, "start", "end");
    return {{"gacha_id", gacha.value("id", 0)},
            {"button", button},
            {"priority", gacha.value("priority", 0)},
            {"gacha_type", gacha.value("type", 0)},
            {"play_type", entry.value("play", SinglePlay)},
            {"currency", entry.value("currency", 0)},
            {"price", entry.value("price", 0)},
            {"daily_free", entry.value("daily_free", 0)},
            {"exist_start_date", period.start},
            {"exist_end_date", period.end},
            {"week_day", ""},
            {"month_day", ""},
            {"open_time", ""},
            {"close_time", ""},
            {"biginner_hour", ""},
            {"rest_free", IsFreeNow(player, gacha, button) ? 1 : 0}};
}

Json List(Call& call) {
    Player& player = call.Caller();
    Json entries = Json::array();
    Json banners = Json::array();
    for (const Json& gacha : call.game.tables.Rows("gachas")) {
        if (!IsOfferedNow(call.game, gacha)) continue;
        for (int button = 1; button <= static_cast<int>(Buttons(gacha).size()); ++button) {
            entries.push_back(DescribeButton(player, gacha, button));
        }
        banners.push_back({{"gacha_id", gacha.value("id", 0)}, {"image_path", ""}});
    }
    return {{"Banner", banners}, {"List", entries}, {"User_info", UserInfo(player)}};
}

/// A festival's gacha is played only while its festival is open.
const Json& GachaOf(Game& game, int id) {
    for (const Json& gacha : game.tables.Rows("gachas")) {
        if (gacha.value("id", 0) == id && IsOfferedNow(game, gacha)) return gacha;
    }
    // An unknown id and a gacha that is not on offer end the call in the same way.
    Refuse();
}

Json Detail(Call& call) {
    const Json& gacha = GachaOf(call.game, call.Int("gacha_id"));
    Json rates = Json::object();
    for (int rarity = 0; rarity < Rarities; ++rarity) {
        rates["rare" + std::to_string(rarity)] = gacha.at("rates").at(rarity).get<double>();
    }
    return {{"Detail", {{"Rate", rates}, {"Lineup", gacha.at("prizes")}}}};
}

bool IsCrystal(int id) {
    return Reward::OfItem(id, 1).type == RewardType::Crystal;
}

// Crystals count as rarity 0 without a look at the decorations' table; a decoration whose row has
// no Rarity joins them there.
int RarityOf(Game& game, int prize) {
    if (IsCrystal(prize)) return 0;
    return game.tables.Row("master_decoparts", prize).value("Rarity", 0);
}

/// A rarity by the rates, then a prize of it. A rarity without prizes is never drawn.
int Draw(Game& game, const Json& gacha) {
    std::array<std::vector<int>, Rarities> byRarity;
    for (const Json& prize : gacha.at("prizes")) {
        byRarity.at(RarityOf(game, prize.get<int>())).push_back(prize.get<int>());
    }
    std::array<int, Rarities> weights{};
    for (int rarity = 0; rarity < Rarities; ++rarity) {
        const double rate = gacha.at("rates").at(rarity).get<double>();
        // The cast cuts off the fraction, so the added half rounds to the nearest whole weight: a
        // rate of 1.25 becomes 1250.5 and then 1250. Without it, a product just under a whole
        // number would lose one.
        weights[rarity] = byRarity[rarity].empty() ? 0 : static_cast<int>(rate * RateScale + 0.5);
    }
    return game.random.Pick(byRarity.at(game.random.Weighted(weights)));
}

int DrawCount(const Json& entry) {
    if (entry.value("play", SinglePlay) == SinglePlay) return 1;
    return entry.value("currency", 0) == FriendPointCurrency ? FriendMultiDraws : MultiDraws;
}

// The price is for the whole play, however many draws it gives. A free play spends nothing and
// marks the day, so that the next one on the same day is paid for.
void Charge(Player& player, const Json& gacha, int button) {
    const Json& entry = Buttons(gacha).at(button - 1);
    if (IsFreeNow(player, gacha, button)) {
        player.State<FreePlays>().lastDay[FreeKey(gacha, button)] = GameDay(player.game.now);
        return;
    }
    Spend(player, {Currencies.at(entry.value("currency", 0)), 0, entry.value("price", 0)});
}

Json Play(Call& call) {
    Player& player = call.Caller();
    const Json& gacha = GachaOf(call.game, call.Int("gacha_id"));
    const int button = call.Int("button");
    // Must come before Charge, which takes button - 1 as an index.
    Require(button >= 1 && button <= static_cast<int>(Buttons(gacha).size()));
    Charge(player, gacha, button);

    Json drawn = Json::array();
    Json granted = Json::array();
    Json presents = Json::array();
    Json all = Json::array();
    for (int draw = 0; draw < DrawCount(Buttons(gacha).at(button - 1)); ++draw) {
        const int prize = Draw(call.game, gacha);
        const Reward reward = Reward::OfItem(prize, 1);
        // Asked before Grant, which may add this very prize to what the player holds.
        const bool isNew = Held(player, reward.type, prize) == 0;
        // The category here is the RewardType's number, not the client's item type as in
        // "Gacha_result". Grant's answer decides whether the line goes under "Reward" or
        // "Present"; "All" keeps both kinds in the order drawn.
        const Json line = {
            {"category", static_cast<int>(reward.type)}, {"item_id", prize}, {"count", 1}, {"is_new", isNew ? 1 : 0}};
        (Grant(player, reward) ? granted : presents).push_back(line);
        all.push_back(line);
        drawn.push_back({{"item_id", prize}, {"category", IsCrystal(prize) ? CrystalItemType : DecorationItemType}});
    }
    return {{"Gacha_result", drawn}, {"Deco_list", Json::array()}, {"User_info", UserInfo(player)},
            {"Reward", granted},     {"Present", presents},        {"All", all}};
}

const Route routes[] = {{"gacha/list", List}, {"gacha/detail", Detail}, {"gacha/play", Play}};

} // namespace
} // namespace server
