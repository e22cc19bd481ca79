#pragma once

#include "foundation/Engine.h"

/// The one way in which windows and board objects change a friendship, look at another player, exchange wishes or
/// visit another player's map. Each flow sends its call, waits, and tells the player what came of it; a flow ends
/// early when the object that runs it goes away.
namespace FriendAPI {

/// The relation of the player to another player.
enum class UserStatus {
    NonFrined = 0,
    Frined = 1,
    Approve = 2, ///< The other player asks to be friends.
    Request = 3, ///< The player has asked, and waits.
};

/// The wish between the player and a friend.
enum WishState {
    CanRequest = 1,  ///< The player may ask this friend.
    Requested = 2,   ///< The player has asked.
    DiceArrived = 3, ///< The friend has answered: the player may collect the dice.
    FriendWishes = 4 ///< The friend asks the player.
};

/// What a wish flow changed: the friend's new wish state, and the wishes left today (-1 when the answer has none).
struct WishChange {
    int state = 0;
    int restSend = -1;
};

// True when the server took it.
RoutineOf<bool> CallFriendRequest(std::string userId);
RoutineOf<bool> CallFriendRequestAccept(std::string userId);
RoutineOf<bool> CallFriendRequestCancel(std::string userId);
RoutineOf<bool> CallFriendRequestRefusal(std::string userId);
RoutineOf<bool> CallFriendRemoval(std::string userId);

/// Shows another player's profile and ends when it has closed. `endCallback` then learns whether the profile changed
/// the friendship; `successCallback` follows. After a failed call only `endCallback(false)` runs.
Routine CallProfile(std::string userId, Callback<void(bool)> endCallback = {}, Callback<void()> successCallback = {});
/// Looks a player up by display id and shows the profile; true when it was shown, once it has closed.
RoutineOf<bool> CallFriendSearch(std::string userDisplayId);

/// Asks a friend for help, once the player has agreed. Nothing when the player said no or the call failed.
RoutineOf<std::optional<WishChange>> CallWishRequest(std::string userId, std::string userName);
/// Answers a friend's wish, and shows what the answer brought.
RoutineOf<std::optional<WishChange>> CallWishAccept(std::string userId, std::string userName);
/// Collects the dice of an answered wish, unless the player's stamina is full.
RoutineOf<std::optional<WishChange>> CallWishDiceGet(std::string userId);

/// Leaves for another player's map once it has loaded.
Routine CallFriendMap(std::string userId);

} // namespace FriendAPI
