/*
 * Turns the roulette's answer into the reel that the slot window plays.
 */
#include "board/chance/ChanceCalls.h"

using MasterData::MasterRouletteData;

NWRoulette::Result::Result(const Response& answer) : hit_key(answer.Hit_key) {
    reel_info.Id = 1;
    for (const ReelInfo& row : answer.Reel_list) {
        // Numbered from 0, so hit_key 2 means the third entry.
        const int index = static_cast<int>(reel_info.ReelElemList.size());
        reel_info.ReelElemList.push_back(
            {index, MasterRouletteData::RouletteElemType(row.reward_type), row.reward_num});
    }
}
