#include "board/chance/ChanceCalls.h"

using MasterData::MasterRouletteData;

void NetworkRequestRoulette::Perther(const Response& answer) {
    RouletteResult draw;
    draw.hit_key = answer.Hit_key;
    draw.reel_info.Id = 1;
    for (const NWRoulette::ReelInfo& row : answer.Reel_list) {
        const int index = static_cast<int>(draw.reel_info.ReelElemList.size());
        draw.reel_info.ReelElemList.push_back(
            {index, MasterRouletteData::RouletteElemType(row.reward_type), row.reward_num});
    }
    Keep(std::move(draw));
}
