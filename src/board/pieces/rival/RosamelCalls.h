#pragma once

#include "net/NetworkRequest.h"

// The calls that report the rival's life to the server. Only the roulette's answer is read.

struct NWRosamelAppear {
    static constexpr auto Path = "rosamel/appear";
    using Response = NoFields;

    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };
};

using NetworkRequestRosamelAppear = NetworkRequest<NWRosamelAppear>;

struct NWRosamelMove : NWRosamelAppear {
    static constexpr auto Path = "rosamel/move";
};

using NetworkRequestRosamelMove = NetworkRequest<NWRosamelMove>;

struct NWRosamelPlay {
    static constexpr auto Path = "board/rosamelevent/play";

    struct SendData {
        int is_self = 0; ///< 1 when the player walked into the rival.
        FIELDS(is_self)
    };

    struct CardInfo {
        int effect_type = 0; ///< A row of the rival's roulette.
        int item_id = 0;
        int item_num = 0; ///< The coins or apples lost, as a negative number.
        FIELDS(effect_type, item_id, item_num)
    };

    struct Response {
        static constexpr std::array IndexesInto = {AnswerRows::IndexInto{"Hit_key", "Card_list"}};
        int Hit_key = -1; ///< The row of the card drawn; -1 where the answer cannot say.
        std::vector<CardInfo> Card_list;
        std::string play_date; ///< The server's time of the draw, when its penalty took effect there.
        FIELDS(Hit_key, Card_list, play_date)
    };

    struct Result {
        /// The card that the player gets; -1 after a failure.
        int hit_key = -1;
        std::vector<CardInfo> card_info;
        std::string play_date;

        Result() = default;
        explicit Result(const Response& answer)
            : hit_key(answer.Hit_key), card_info(answer.Card_list), play_date(answer.play_date) {}
    };
};

using NetworkRequestRosamelPlay = NetworkRequest<NWRosamelPlay>;

struct NWRosamelReturn {
    static constexpr auto Path = "rosamel/return";
    using Response = NoFields;

    struct SendData {
        int return_type = 0;
        FIELDS(return_type)
    };
};

using NetworkRequestRosamelReturn = NetworkRequest<NWRosamelReturn>;
