#pragma once

#include "data/master/records/MasterRouletteData.h"
#include "net/CallAgain.h"
#include "net/NetworkRequest.h"

#include <optional>

// The draws of the panels of chance. The server books the outcome; the windows only act it out.

struct PanelSendData {
    int map_id = 0;
    FIELDS(map_id)
};

struct NWRoulette {
    static constexpr auto Path = "boardroulette/play";
    using SendData = PanelSendData;

    struct ReelInfo {
        int reward_type = 0;
        int reward_num = 0;
        FIELDS(reward_type, reward_num)
    };

    struct Response {
        static constexpr std::array IndexesInto = {AnswerRows::IndexInto{"Hit_key", "Reel_list"}};
        int Hit_key = -1; ///< The row of the reel that won; -1 where the answer cannot say.
        std::vector<ReelInfo> Reel_list;
        FIELDS(Hit_key, Reel_list)
    };

    struct Result {
        int hit_key = -1;
        /// The reel as the slot window plays it: one entry for each row of the answer.
        MasterData::MasterRouletteData reel_info;

        Result() = default;
        explicit Result(const Response& answer);
    };
};

using NetworkRequestRoulette = NetworkRequest<NWRoulette>;

struct NWLuckey {
    static constexpr auto Path = "board/luckeyevent/play";
    using SendData = PanelSendData;

    struct CardInfo {
        int effect_type = 0;
        int item_id = 0;
        int item_num = 0;
        FIELDS(effect_type, item_id, item_num)
    };

    struct Response {
        static constexpr std::array IndexesInto = {AnswerRows::IndexInto{"Hit_key", "Card_list"}};
        int Hit_key = -1; ///< The row of the card drawn; -1 where the answer cannot say.
        std::vector<CardInfo> Card_list;
        std::string play_date; ///< The server's time of the draw, when its card took effect there.
        FIELDS(Hit_key, Card_list, play_date)
    };
};

using NetworkRequestLuckey = NetworkRequest<NWLuckey>;

/// The draw on a panel: the answer to act out, or nothing where the server has booked a draw that its answers cannot
/// name (a key that names none of the rows sent reads as -1). An answer that cannot name its draw is asked for once
/// more as the same request, which the server answers with the draw that it made. A failed call is given as it came,
/// since nothing was booked.
template <class Request, class Record>
engine::RoutineOf<std::optional<typename Request::Result>> DrawOnPanel(int mapId, int Record::* hitKey) {
    const auto namesItsDraw = [hitKey](const typename Request::Result& answer) { return answer.*hitKey >= 0; };
    const auto answer = co_await CallAskingAgainIfUnread<Request>(namesItsDraw, mapId);
    if (!answer || namesItsDraw(answer)) co_return answer;
    co_return std::nullopt;
}
