#pragma once

#include "net/NetworkRequest.h"

// The calls of the present box. None of them changes the user's data: the box grants what it received itself.

struct NWPresentListGet {
    static constexpr auto Path = "user/present/list";
    static constexpr std::array Required = {"PresentList"};

    struct SendData {
        int page = 0; ///< 0 asks for the first page.
        FIELDS(page)
    };

    /// A present whose kind, item or count cannot be read is left out until a list can say what it gives.
    struct PresentInfo {
        static constexpr auto IdKey = "present_id";
        static constexpr std::array OfferKeys = {"category", "item_id", "count"};
        int user_id = 0;
        int present_id = 0;
        int is_open = 0;
        int item_id = 0;
        int category = 0; ///< GameDefs::RewardItemType
        std::string message;
        int text_id = 0; ///< From 1, a master text of the category Present in place of the message.
        int present_type = 0;
        int count = 0;
        std::string limit_date; ///< Display text; empty when the present has no limit.
        std::string send_date;
        int max = 0;
        int have = 0;
        int status = 0; ///< MenuDefs::PresentStatus
        FIELDS(user_id, present_id, is_open, item_id, category, message, text_id, present_type, count, limit_date,
               send_date, max, have, status)
    };

    struct Response {
        std::vector<PresentInfo> PresentList;
        int Page = 1; ///< Counted from 1.
        int PageAll = 1;
        FIELDS(PresentList, Page, PageAll)
    };

    /// One page of the box.
    struct Result {
        std::vector<PresentInfo> present_list; ///< In the order shown.
        int nowPageNum = 1;                    ///< Counted from 1.
        int totalPageNum = 1;

        Result() = default;
        explicit Result(const Response& answer)
            : present_list(answer.PresentList), nowPageNum(answer.Page), totalPageNum(answer.PageAll) {}
    };
};

struct NWPresentReceive {
    static constexpr auto Path = "user/present/open";

    struct SendData {
        std::vector<int> present_ids;
        FIELDS(present_ids)
    };

    /// An opened present whose kind, item or count cannot be read is granted as nothing; what it gave is read again.
    struct PresentInfo {
        static constexpr auto IdKey = "present_id";
        static constexpr std::array OfferKeys = {"category", "item_id", "count"};
        int user_id = 0;
        int present_id = 0;
        int is_open = 0;
        int item_id = 0;
        int category = 0;
        std::string message;
        int present_type = 0;
        int count = 0;
        std::string send_date;
        int max = 0;
        int have = 0;
        int status = 0;
        FIELDS(user_id, present_id, is_open, item_id, category, message, present_type, count, send_date, max, have,
               status)
    };

    struct Response {
        std::vector<PresentInfo> Open;
        FIELDS(Open)
    };

    /// The presents that a receipt opened.
    struct Result {
        std::vector<PresentInfo> present_list;

        Result() = default;
        explicit Result(const Response& answer) : present_list(answer.Open) {}
    };
};

struct NWPresentDelete {
    static constexpr auto Path = "user/present/delete";

    struct SendData {
        int id = 0;
        FIELDS(id)
    };

    using Response = NoFields;
};

using NetworkRequestPresentListGet = NetworkRequest<NWPresentListGet>;
using NetworkRequestPresentReceive = NetworkRequest<NWPresentReceive>;
/// Nothing in the game deletes a present; the server offers it.
using NetworkRequestPresentDelete = NetworkRequest<NWPresentDelete>;
