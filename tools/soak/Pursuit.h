#pragma once

#include <string_view>
#include <vector>

/// What a player does as often as the game lets him while the answers of one call are damaged and the damage has yet
/// to reach every field of them: the action that makes the call. Most calls come often enough by themselves.
enum class Pursuit {
    None,
    /// Buys at every station and item shop he stops at, heading for them.
    Shop,
    /// Buys at every station, comes back an hour later for the apples that building spends, harvests, and places
    /// what is stored at every turn.
    Build,
    /// Comes back an hour later at every turn, and harvests every ripe balloon of his towns.
    Harvest,
    /// Reports his cleared missions at every turn; the levels they bring are also what brings the review invitation.
    Report,
    /// Uses one of his board items at every turn.
    UseItem,
    /// Comes back the next day at every turn, for that day's login bonus.
    NewDay,
    /// Taps another traveller's piece on the board at every turn, for the profile.
    FriendProfile,
    /// Heads for the rival while it is on the board.
    Rival,
    /// Installs the game afresh as a new player, again and again: the calls of the first run come once an account.
    FreshAccount,
    /// Reports his cleared missions at every turn, as for Report, and takes the review invitation that they bring;
    /// once his review is rewarded, which it is once an account, he installs the game afresh as a new player.
    Review,
    /// Plays a gacha at every turn by any of its buttons that he can pay: the day's free play, tickets, diamonds or
    /// friend points.
    Gacha,
    /// Looks at what a gacha gives at every turn.
    GachaPrizes,
    /// Sells apples from the header at every turn.
    SellApples,
    /// Sells one of his crystals from the item window at every turn.
    SellCrystal,
    /// Sells a stored decoration from the decoration list at every turn.
    SellDecoration,
    /// Receives a present from the box at every turn, or all of them now and then.
    OpenPresent,
    /// Strengthens a placed decoration with a stored copy of it at every turn.
    Strengthen,
    /// Buys an outfit part in the outfit shop at every turn, and now and then wears it at once.
    BuyOutfit,
    /// Puts on another part in the wardrobe at every turn and saves, or wears another of his sets.
    Wear,
    /// Buys in the currency shop at every turn, from any of its four tabs.
    BuyCurrency,
    /// Trades crystals in the recycling shop at every turn, and shuffles its shelf once it is sold out.
    Recycle,
    /// Opens his friend list at every turn, collects the dice that his friends sent, answers their wishes and asks
    /// those he may for dice; once nothing is left to do there, he comes back the next day.
    Wish,
    /// Answers his friends' wishes at every turn, and comes back the next day, when they wish again.
    WishAnswer,
    /// Opens his friend list a few times at every turn, and leaves the requests that wait for him waiting.
    FriendList,
    /// Searches a stranger by his id at every turn, asks him to be friends and takes it back; and refuses the
    /// requests that wait for him.
    FriendRequest,
    /// Ends a friendship at every turn.
    FriendRemoval,
    /// Visits his friends' maps, one at every turn and each in turn, harvests the ripe balloons in view, and praises
    /// the map.
    Visit,
    /// Opens the festival's windows at every turn: its rewards for points, its rewards for ranks, and its ranking.
    Festival,
    /// Comes back on the festival's prize days, month after month, for the reward of his rank.
    FestivalPrize,
    /// Comes back for each race to several destinations, and heads for the nearest of its cities.
    Race,
    /// Shuffles his destinations at every turn.
    Shuffle,
    /// Heads for the rival while it is on the board, with badges in his bag that drive it off when it meets him; while
    /// it is away, he comes back once it is due again.
    Badge,
    /// Heads for the rival as for Badge, and takes its trick, at a level at which the road block is among them.
    RoadBlock,
    /// Trades one of his exchange tickets from the item window at every turn.
    Exchange,
    /// Harvests every town at every turn, and ripens the land again with an item from the item window.
    Ripen,
    /// Refills his moves with a ticket by the button beside them at every turn; with his moves full, he comes back
    /// after a sitting that spent them.
    Refill,
    /// Gives himself a new name in his profile at every turn.
    Rename,
    /// Writes a new message in his profile at every turn.
    Message,
    /// Looks at how many of his diamonds were bought and how many given, from the other menu, at every turn.
    DiamondBreakdown,
    /// Watches an advert on his map for its bonus at every turn; once every spot has given today, he comes back the
    /// next day.
    Advert,
    /// Gives his birth month when the currency shop's diamonds ask for it, which they do once an account.
    BirthMonth,
    /// Takes up one of his placed decorations at every turn, and puts it down on other land nearby.
    MoveDecoration,
    /// Turns one of his placed decorations round where it stands at every turn.
    TurnDecoration,
    /// Puts one of his placed decorations back in store at every turn.
    StoreDecoration,
    /// Stores the decorations of one of his regions all at once at every turn, by the item that clears a region.
    StoreRegion,
    /// Develops a block of his blocked land at every turn.
    DevelopLand,
};

Pursuit PursuitOf(std::string_view path);
/// The calls that have a pursuit, each once: play reaches each of them.
std::vector<std::string_view> PursuedPaths();
/// The pursuits of every call that has one, each once.
std::vector<Pursuit> EveryPursuit();

/// Whether the pursuit needs friends, whom the player makes before the damage starts.
bool IsAboutFriends(Pursuit pursuit);
/// Whether the pursuit leads to the rival, whom the player meets on his walk rather than by a tap.
bool IsAboutTheRival(Pursuit pursuit);
