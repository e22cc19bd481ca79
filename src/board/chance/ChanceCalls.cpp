#include "board/chance/ChanceCalls.h"

using MasterData::MasterRouletteData;

MasterRouletteData NWRoulette::Response::Reel() const {
    MasterRouletteData reel;
    reel.Id = 1;
    for (const ReelInfo& row : Reel_list) {
        const int index = static_cast<int>(reel.ReelElemList.size());
        reel.ReelElemList.push_back({index, MasterRouletteData::RouletteElemType(row.reward_type), row.reward_num});
    }
    return reel;
}
