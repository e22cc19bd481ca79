#pragma once

#include "data/wire/LoginBonusCheck.h"
#include "data/wire/LoginBonusGet.h"
#include "net/NetworkRequest.h"

#include <optional>

// The calls of the login bonuses. The server grants every reward; the client only shows what it has granted.

struct NWLoginBonusCheck {
    static constexpr auto Path = "loginbonus/check";
    using SendData = NoFields;
    using LoginBonusInfo = LoginBonusCheck::LoginBonusInfo;
    using LoginBonusContents = LoginBonusCheck::LoginBonusContents;
    using LoginBonusPickups = LoginBonusCheck::LoginBonusPickups;

    struct Response {
        std::optional<LoginBonusInfo> LoginBonus;
        std::vector<LoginBonusContents> Contents;
        std::vector<LoginBonusPickups> Pickup;
        FIELDS(LoginBonus, Contents, Pickup)
    };

    /// What the check found due.
    struct Result {
        std::optional<LoginBonusInfo> login_bonus_info;
        std::vector<LoginBonusContents> login_bonus_contents;
        std::vector<LoginBonusPickups> login_bonus_pickups;

        Result() = default;
        explicit Result(const Response& answer)
            : login_bonus_info(answer.LoginBonus), login_bonus_contents(answer.Contents),
              login_bonus_pickups(answer.Pickup) {}
    };
};

/// Asks which sheet, or which banners, are due now, and keeps the answer in the profile.
struct NetworkRequestLoginBonusCheck : NetworkRequest<NWLoginBonusCheck> {
    void Perther(const Response& answer) override;
};

struct NWLoginBonusGet {
    static constexpr auto Path = "loginbonus/get";
    using LoginBonusInfo = LoginBonusGet::LoginBonusInfo;
    using LoginBonusContents = LoginBonusGet::LoginBonusContents;
    using FriendBonusInfo = LoginBonusGet::FriendBonusInfo;

    struct SendData {
        int login_bonus_id = 0;
        FIELDS(login_bonus_id)
    };

    struct Response {
        std::optional<LoginBonusInfo> LoginBonus;
        /// Absent and empty differ: without a list no sheet can be shown.
        std::optional<std::vector<LoginBonusContents>> Contents;
        std::optional<FriendBonusInfo> FriendBonus;
        int last_day = 0; ///< Exactly 1 when the day just granted was the sheet's last.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("LoginBonus", LoginBonus);
            visitor("Contents", Contents);
            visitor("FriendBonus", FriendBonus);
            visitor("LastDay", last_day);
        }
    };

    /// What the receipt of a day granted.
    struct Result {
        std::optional<LoginBonusInfo> login_bonus_info;
        /// Absent and empty differ: without a list no sheet can be shown.
        std::optional<std::vector<LoginBonusContents>> login_bonus_contents;
        std::optional<FriendBonusInfo> friend_bonus;
        bool is_last_date = false;

        Result() = default;
        explicit Result(const Response& answer)
            : login_bonus_info(answer.LoginBonus), login_bonus_contents(answer.Contents),
              friend_bonus(answer.FriendBonus), is_last_date(answer.last_day == 1) {}
    };
};

/// Receives today's reward of one sheet. The flow copies the answer into the profile.
using NetworkRequestLoginBonusGet = NetworkRequest<NWLoginBonusGet>;

struct NWLoginBonusPickupView {
    static constexpr auto Path = "loginbonus/pickup/view";
    using Response = NoFields;

    struct SendData {
        std::vector<int> login_bonus_ids; ///< In the order shown.
        std::vector<int> not_view_ever;   ///< In the order closed.
        FIELDS(login_bonus_ids, not_view_ever)
    };
};

/// Reports which banners were shown, and which of them the player never wants to see again.
using NetworkRequestLoginBonusPickupView = NetworkRequest<NWLoginBonusPickupView>;
