#pragma once

#include "data/wire/PlayerProfile.h"
#include "data/wire/RewardInfo.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls between the player and other players: friendships, the search by display id, and wishes. The good and the
// map of a visit have files of their own.

namespace FriendAPI {
/// Explains the refusals that only friend calls meet, and ends the request. Any other code has the common dialog,
/// which says of a player who has gone that the player is no longer there.
void FriendApiFailCallback(ErrorStatus status, const std::string& message, NetWorkBase& networkBase);
/// The same for the search, where an id that names no player is the id that the player typed.
void FriendSearchFailCallback(ErrorStatus status, const std::string& message, NetWorkBase& networkBase);
} // namespace FriendAPI

/// A friend call, whose refusals the friend notices explain.
template <class Transport>
struct FriendRequest : NetworkRequest<Transport> {
    template <class... Values>
    explicit FriendRequest(Values... values) : NetworkRequest<Transport>(std::move(values)...) {
        this->SetFailCallback(FriendAPI::FriendApiFailCallback);
    }
};

/// What every call about one other player sends.
struct FriendSendData {
    std::string friend_user_id;
    FIELDS(friend_user_id)
};

/// A change of a friendship, which answers only its status.
template <const char* CallPath>
struct NWFriendRelation {
    static constexpr auto Path = CallPath;
    using SendData = FriendSendData;
    using Response = NoFields;
};

inline constexpr char FriendRequestPath[] = "friend/request";
inline constexpr char FriendRequestAcceptPath[] = "friend/request/accept";
inline constexpr char FriendRequestCancelPath[] = "friend/request/cancel";
inline constexpr char FriendRequestRefusalPath[] = "friend/request/refusal";
inline constexpr char FriendRemovalPath[] = "friend/removal";

using NWFriendRequest = NWFriendRelation<FriendRequestPath>;
using NWFriendRequestAccept = NWFriendRelation<FriendRequestAcceptPath>;
using NWFriendRequestCancel = NWFriendRelation<FriendRequestCancelPath>;
using NWFriendRequestRefusal = NWFriendRelation<FriendRequestRefusalPath>;
using NWFriendRemoval = NWFriendRelation<FriendRemovalPath>;

using NetworkRequestFriendRequest = FriendRequest<NWFriendRequest>;
using NetworkRequestFriendRequestAccept = FriendRequest<NWFriendRequestAccept>;
using NetworkRequestFriendRequestCancel = FriendRequest<NWFriendRequestCancel>;
using NetworkRequestFriendRequestRefusal = FriendRequest<NWFriendRequestRefusal>;
using NetworkRequestFriendRemoval = FriendRequest<NWFriendRemoval>;

/// The friend list with its tabs.
struct NWFriendTabListGet {
    static constexpr auto Path = "friend/list";

    struct SendData {
        int tab = 0; ///< Every sender asks for 0, which brings all tabs.
        FIELDS(tab)
    };

    struct FriendInfo {
        std::string user_id;
        std::string user_name;
        int user_level = 0;
        int happy_point = 0;
        int happy_point_max = 0;
        int purrel_coins_num = 0;
        int friend_point = 0;
        int corde_set_id = 0;
        int current_world_no = 0;
        std::string mutter;
        std::string update_date;
        std::string last_login;
        int good_count = 0;
        int wish = 0; ///< See FriendAPI::WishState.
        bool is_new = false;
        int interaction_count = 0;
        FIELDS(user_id, user_name, user_level, happy_point, happy_point_max, purrel_coins_num, friend_point,
               corde_set_id, current_world_no, mutter, update_date, last_login, good_count, wish, is_new,
               interaction_count)
    };

    struct Response {
        std::vector<FriendInfo> Friends;
        std::vector<FriendInfo> Requests; ///< Received, waiting for the player.
        std::vector<FriendInfo> Sends;    ///< Sent by the player, still open.
        std::vector<CordeInfo> Cordes;    ///< The worn set first.
        int TodaySend = 0;
        int TodaySendMax = 0;
        int FriendCount = 0;
        int FriendCountMax = 0;
        std::vector<bool> TabNew; ///< Per tab, whether it holds a row not seen yet. The window shows its own marks.
        FIELDS(Friends, Requests, Sends, Cordes, TodaySend, TodaySendMax, FriendCount, FriendCountMax, TabNew)
    };

    /// The friend window's model: the rows of its tabs, the outfits of the listed players and the counts. The
    /// window changes the rows' marks and the wishes sent today in place.
    struct Result {
        std::vector<FriendInfo> friends;
        std::vector<FriendInfo> requests;
        std::vector<FriendInfo> sends;
        std::vector<CordeInfo> cordes; ///< Set numbers count from 0 here.
        int today_send = 0;
        int today_send_max = 0;
        int friend_count = 0;
        int friend_count_max = 0;
        std::vector<bool> tab_new; ///< Carried, not shown: the window shows its own marks.

        Result() = default;
        explicit Result(const Response& answer);
    };
};

using NetworkRequestFriendTabListGet = NetworkRequest<NWFriendTabListGet>;

/// Another player's summary, as the search and the profile answer it. Set numbers count from 1 here.
struct NWProfileAnswer {
    std::vector<PlayerSummary> User_info;
    std::string fame;
    int good_count = 0;
    bool goodEnable = false;
    int FriendStatus = 0;
    int InteractionCount = 0;
    std::vector<CordeInfo> Corde;
    FIELDS(User_info, fame, good_count, goodEnable, FriendStatus, InteractionCount, Corde)
};

/// The profile as the client keeps it, with its set numbers counted from 0. Nothing for an answer without a player, an
/// outfit record or a readable set number.
std::optional<PlayerProfile> ToPlayerProfile(const NWProfileAnswer& answer);

/// Looks a player up by the display id that the player typed; it travels as `friend_user_id`.
struct NWFriendSearch {
    static constexpr auto Path = "friend/search";
    using SendData = FriendSendData;
    using Response = NWProfileAnswer;
};

struct NetworkRequestFriendSearch : FriendRequest<NWFriendSearch> {
    explicit NetworkRequestFriendSearch(std::string displayId) : FriendRequest(std::move(displayId)) {
        SetFailCallback(FriendAPI::FriendSearchFailCallback);
    }
    bool IsUsable(const Response& answer) const override { return ToPlayerProfile(answer).has_value(); }
};

struct NWFriendWishRequest {
    static constexpr auto Path = "friend/wish/request";
    using SendData = FriendSendData;

    struct Response {
        int ButtonStatus = 0;
        int RestSend = 0; ///< Wishes that the player may still send today.
        FIELDS(ButtonStatus, RestSend)
    };
};

using NetworkRequestFriendWishRequest = FriendRequest<NWFriendWishRequest>;

struct NWFriendWishAccept {
    static constexpr auto Path = "friend/wish/accept";
    using SendData = FriendSendData;

    struct Response {
        int ButtonStatus = 0;
        std::vector<RewardInfo> Reward;  ///< Granted.
        std::vector<RewardInfo> Present; ///< Beyond the holding limit, and so sent to the present box.
        FIELDS(ButtonStatus, Reward, Present)
    };
};

using NetworkRequestFriendWishAccept = FriendRequest<NWFriendWishAccept>;

/// The server has given the dice whenever it answers with success: an answer without the player's record has
/// collected them all the same. Their count is the server's, so the moves shown stay as they are until an answer
/// brings them.
struct NWFriendWishDiceGet {
    static constexpr auto Path = "friend/wish/get/dice";
    using SendData = FriendSendData;

    struct Response {
        int ButtonStatus = 0;
        UserInfo User_info; ///< The move stamina and its maximum.
        FIELDS(ButtonStatus, User_info)
    };
};

/// Collects the dice that a friend's answer to a wish brought.
struct NetworkRequestFriendWishDiceGet : FriendRequest<NWFriendWishDiceGet> {
    using FriendRequest::FriendRequest;
    void Perther(const Response& answer) override;
};
