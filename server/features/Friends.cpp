// Friendships between players: requests, the list with its tabs, the search, wishes and goods.
#include "server/Feature.h"
#include "server/player/FriendBonus.h"
#include "server/player/Neighbours.h"

#include <algorithm>

namespace server {
namespace {

// Keeps friendships, wishes for dice and daily praise between two players. Both sides hold their
// own Friendships record, so the calls that change a relation or a wish update the two together.
// RelationOf decides which step is allowed: 0 for strangers, 1 for friends, 2 for a request
// received and 3 for one sent. A wish goes from AskForHelp through Help to CollectDice, and the
// state on each side tells whose move is next.
constexpr int UnknownPlayer = 1040;
constexpr int RequestGone = 2000;
constexpr int OwnListFull = 2002;
constexpr int OtherListFull = 2003;
constexpr int WishDice = 5;
constexpr int GoodPoints = 10;
constexpr Reward WishThanks = {RewardType::Coin, 0, 300};

// Naming oneself is refused with the same status as an unknown player, so callers can count on two
// different players.
Player& Other(Call& call) {
    Player* other = call.game.FindPlayer(std::atoi(call.Text("friend_user_id").c_str()));
    Require(other != nullptr && other->id != call.Caller().id, UnknownPlayer);
    return *other;
}

// Only friendships count towards the limit; open requests take no place.
bool IsFull(Player& player) {
    return player.State<Friendships>().friends.size() >= Friendships::MaxFriends;
}

/// The wishes that the player may still send today.
int WishesLeft(Player& player) {
    Friendships& friendships = player.State<Friendships>();
    // The count starts afresh at the first look on a new game day, not by a timer. Whoever raises
    // wishesSent must therefore call this first, as AskForHelp does, or the new wish would be
    // added to an old day's count.
    if (friendships.wishDay != GameDay(player.game.now)) {
        friendships.wishDay = GameDay(player.game.now);
        friendships.wishesSent = 0;
    }
    return Friendships::WishesPerDay - friendships.wishesSent;
}

Wish& WishWith(Player& player, Player& other) {
    Friendships& friendships = player.State<Friendships>();
    // The check comes before the lookup because the lookup adds an entry when there is none, and
    // strangers should leave none. The caller gets a reference, so assigning to it changes the
    // stored wish.
    Require(friendships.friends.contains(other.id));
    return friendships.wishes[other.id];
}

Json OutfitSets(Player& player) {
    const Outfits& outfits = player.State<Outfits>();
    Json sets = Json::array();
    // The worn set comes first, since a row shows the first.
    std::vector<int> order = {outfits.wornSet};
    // The count starts at 1, so set 0 is listed only while it is the worn one. With set 2 worn out
    // of sets 0 to 3, the order is 2, 1, 3.
    for (int set = 1; set < static_cast<int>(outfits.sets.size()); ++set) {
        if (set != outfits.wornSet) order.push_back(set);
    }
    for (const int set : order) {
        sets.push_back({{"SetId", std::to_string(set)}, {"CordeSet", outfits.sets.at(set)}});
    }
    return {{"UserId", std::to_string(player.id)}, {"CordeList", sets}};
}

Json Row(Player& player, Player& other) {
    Friendships& friendships = player.State<Friendships>();
    Json row = UserInfo(other);
    row["last_login"] = FormatTime(other.State<Profile>().lastLoginAt, "%m/%d %H:%M");
    row["good_count"] = other.State<Profile>().goodCount;
    const auto wish = friendships.wishes.find(other.id);
    // Looking with find adds no entry; a friend without one is sent as state 1.
    row["wish"] = wish == friendships.wishes.end() ? 1 : static_cast<int>(wish->second.state);
    row["is_new"] = !friendships.seen.contains(other.id);
    row["interaction_count"] = 0;
    return row;
}

Json ListFriends(Call& call) {
    Player& player = call.Caller();
    // The neighbours act before the lists are read, so that what they do now already shows in this
    // answer.
    LetNeighboursAct(player);
    Friendships& friendships = player.State<Friendships>();
    Json tabs = {{"Friends", Json::array()}, {"Requests", Json::array()}, {"Sends", Json::array()}};
    Json outfits = Json::array();
    // A row and its outfits are added in step, so Cordes follows the order of friends, received
    // requests and sent ones.
    const auto add = [&](const char* tab, int id) {
        Player& other = *call.game.FindPlayer(id);
        tabs[tab].push_back(Row(player, other));
        outfits.push_back(OutfitSets(other));
    };
    for (const int id : friendships.friends)
        add("Friends", id);
    for (const auto& [id, since] : friendships.received)
        add("Requests", id);
    for (const auto& [id, since] : friendships.sent)
        add("Sends", id);
    const int wishesLeft = WishesLeft(player);
    // One flag per listed tab: whether it holds a row that the player has not seen yet.
    Json tabNew = Json::array();
    for (const char* tab : {"Friends", "Requests", "Sends"}) {
        tabNew.push_back(std::ranges::any_of(tabs[tab], [](const Json& row) { return row["is_new"].get<bool>(); }));
    }
    // Players are marked as seen only after the rows and tab flags are built; any earlier and
    // nobody would show up as new. The next list then shows them as known.
    for (const int id : friendships.friends)
        friendships.seen.insert(id);
    for (const auto& [id, since] : friendships.received)
        friendships.seen.insert(id);
    tabs["Cordes"] = outfits;
    tabs["TodaySend"] = Friendships::WishesPerDay - wishesLeft;
    tabs["TodaySendMax"] = Friendships::WishesPerDay;
    tabs["FriendCount"] = friendships.friends.size();
    tabs["FriendCountMax"] = Friendships::MaxFriends;
    tabs["TabNew"] = tabNew;
    return tabs;
}

// The checks run in this order, so when both lists are full the caller is told of their own.
Json Ask(Call& call) {
    Player& player = call.Caller();
    Player& other = Other(call);
    Require(RelationOf(player, other.id) == 0);
    Require(!IsFull(player), OwnListFull);
    Require(!IsFull(other), OtherListFull);
    // The request is stored on both sides under the other's id, which lets one player withdraw it
    // and the other accept or refuse it.
    player.State<Friendships>().sent[other.id] = call.game.now;
    other.State<Friendships>().received[player.id] = call.game.now;
    return {};
}

Json Accept(Call& call) {
    Player& player = call.Caller();
    Player& other = Other(call);
    // The request may have been withdrawn while the client still showed it, which has a status of
    // its own.
    Require(RelationOf(player, other.id) == 2, RequestGone);
    // Both limits are checked again, since either list may have filled up after the request was
    // sent.
    Require(!IsFull(player), OwnListFull);
    Require(!IsFull(other), OtherListFull);
    BefriendBoth(player, other);
    return {};
}

// Withdrawing, refusing and ending a friendship all leave the two as strangers.

Json Withdraw(Call& call) {
    Player& other = Other(call);
    // Relation 3 means that the caller's own request is still open; one already accepted has
    // become 1 and can't be withdrawn.
    Require(RelationOf(call.Caller(), other.id) == 3);
    ForgetBoth(call.Caller(), other);
    return {};
}

Json Decline(Call& call) {
    Player& other = Other(call);
    Require(RelationOf(call.Caller(), other.id) == 2, RequestGone);
    ForgetBoth(call.Caller(), other);
    return {};
}

Json Unfriend(Call& call) {
    Player& other = Other(call);
    Require(RelationOf(call.Caller(), other.id) == 1);
    ForgetBoth(call.Caller(), other);
    // The mark goes to the player who was removed, not to the caller who ended the friendship.
    other.State<FriendBonusTally>().friendRemoved = true;
    return {};
}

Json ProfileOf(Player& viewer, Player& other) {
    const Profile& profile = other.State<Profile>();
    const Friendships& friendships = viewer.State<Friendships>();
    const auto good = friendships.goodDays.find(other.id);
    // The stored game day is compared with today's, so yesterday's praise no longer counts.
    // Together with isFriend this mirrors what Praise demands, so the button is enabled just when
    // the call would be accepted.
    const bool isPraisedToday = good != friendships.goodDays.end() && good->second == GameDay(viewer.game.now);
    const bool isFriend = RelationOf(viewer, other.id) == 1;
    // The first title begins at level 10; level 9 still has the second. Viewing oneself gives
    // status 0 without asking RelationOf.
    return {{"User_info", Json::array({UserInfo(other)})},
            {"fame", profile.level >= 10 ? "ベテラン旅人" : "かけだし旅人"},
            {"good_count", profile.goodCount},
            {"goodEnable", isFriend && !isPraisedToday},
            {"FriendStatus", viewer.id == other.id ? 0 : RelationOf(viewer, other.id)},
            {"InteractionCount", 0},
            {"Corde", Json::array({OutfitSets(other)})}};
}

Json Search(Call& call) {
    // The text is taken here as a display id, whereas ShowProfile reads the same field as the
    // internal id.
    Player* other = FindPlayerByDisplayId(call.game, call.Text("friend_user_id"));
    Require(other != nullptr, UnknownPlayer);
    return ProfileOf(call.Caller(), *other);
}

/// Any player, the caller too.
Json ShowProfile(Call& call) {
    Player* other = call.game.FindPlayer(std::atoi(call.Text("friend_user_id").c_str()));
    Require(other != nullptr, UnknownPlayer);
    return ProfileOf(call.Caller(), *other);
}

Json AskForHelp(Call& call) {
    Player& player = call.Caller();
    Player& other = Other(call);
    Wish& wish = WishWith(player, other);
    Require(wish.state == WishState::CanAsk);
    // This also brings the day's count up to date before the next line raises it.
    Require(WishesLeft(player) > 0);
    ++player.State<Friendships>().wishesSent;
    wish = {WishState::Asked, call.game.now};
    Wish& theirs = other.State<Friendships>().wishes[player.id];
    // Their side changes only from CanAsk, so dice that are still waiting for them are not
    // overwritten.
    if (theirs.state == WishState::CanAsk) theirs = {WishState::FriendAsks, call.game.now};
    return {{"ButtonStatus", wish.state}, {"RestSend", WishesLeft(player)}};
}

Json Help(Call& call) {
    Player& player = call.Caller();
    Player& other = Other(call);
    Wish& wish = WishWith(player, other);
    Require(wish.state == WishState::FriendAsks);
    // The helper is free to ask again at once, while the friend who asked goes on to DiceArrived
    // and has to fetch the dice with CollectDice.
    wish = {WishState::CanAsk, call.game.now};
    Wish& theirs = other.State<Friendships>().wishes[player.id];
    if (theirs.state == WishState::Asked) theirs = {WishState::DiceArrived, call.game.now};

    // Reward and Present start as empty arrays, ready for GrantAndList to work on the answer.
    Json answer = {{"ButtonStatus", wish.state},
                   {"RestSend", WishesLeft(player)},
                   {"Reward", Json::array()},
                   {"Present", Json::array()}};
    GrantAndList(player, WishThanks, answer);
    return answer;
}

Json CollectDice(Call& call) {
    Player& player = call.Caller();
    Wish& wish = WishWith(player, Other(call));
    Require(wish.state == WishState::DiceArrived);
    // Leaving DiceArrived is what makes the dice count once: a second call fails the check above.
    wish = {WishState::CanAsk, call.game.now};
    Moves& moves = MovesOf(player);
    // The five dice are added without regard to the maximum, so 8 of 10 become 13.
    moves.count += WishDice;
    return {{"ButtonStatus", wish.state},
            {"RestSend", WishesLeft(player)},
            {"User_info",
             {{"movable_count_remain", moves.count},
              {"movable_count_max", moves.maximum},
              {"last_movable_count_update", FormatTime(moves.countedFrom)}}}};
}

/// Once a day for each friend's map; both players gain.
Json Praise(Call& call) {
    Player& player = call.Caller();
    Player& other = Other(call);
    Require(RelationOf(player, other.id) == 1);
    // This is a reference into the stored days, so the assignment below is what blocks a second
    // praise of this friend today.
    int& lastDay = player.State<Friendships>().goodDays[other.id];
    Require(lastDay != GameDay(call.game.now));
    lastDay = GameDay(call.game.now);
    ++other.State<Profile>().goodCount;
    ++other.State<FriendBonusTally>().goodCount;
    // The client is told what the caller really gained, which near the cap can be less than 10.
    // The friend's gain is not reported.
    const int earned = GrantUpToCap(player, {RewardType::FriendPoint, 0, GoodPoints});
    GrantUpToCap(other, {RewardType::FriendPoint, 0, GoodPoints});
    return {{"Friend_point", earned}};
}

void CountFriendBadge(Player& player, Json& badges) {
    const Friendships& friendships = player.State<Friendships>();
    const auto isAsking = [](const auto& entry) { return entry.second.state == WishState::FriendAsks; };
    // Two open requests and one friend asking for dice make 3. Dice waiting to be collected are
    // not counted.
    badges["friend"] = friendships.received.size() + std::ranges::count_if(friendships.wishes, isAsking);
}

const OnRegistered greet{"friends", GreetNewcomer};
const OnCountBadges badge{"friends", CountFriendBadge};

const Route routes[] = {
    {"friend/list", ListFriends},
    {"friend/request", Ask},
    {"friend/request/accept", Accept},
    {"friend/request/cancel", Withdraw},
    {"friend/request/refusal", Decline},
    {"friend/removal", Unfriend},
    {"friend/search", Search},
    {"friend/profile", ShowProfile},
    {"friend/wish/request", AskForHelp},
    {"friend/wish/accept", Help},
    {"friend/wish/get/dice", CollectDice},
    {"friend/good", Praise},
};

} // namespace
} // namespace server
