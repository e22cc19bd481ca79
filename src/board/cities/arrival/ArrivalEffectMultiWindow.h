#pragma once

#include "board/cities/arrival/ArrivalStage.h"

/// The arrival at a multi-destination city, with the player's place in the race.
class ArrivalEffectMultiWindow : public ArrivalStage {
public:
    struct OpenParameter {
        int CityId = 0;
        int RankingNo = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Routine Congratulate() override;

    Ref<Text> m_PlayerRankText;
    std::string m_PlayerRank;
};
