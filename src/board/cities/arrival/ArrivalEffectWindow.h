#pragma once

#include "board/cities/arrival/ArrivalStage.h"

/// The arrival at a destination, before a skyline that grows with the city's rank.
class ArrivalEffectWindow : public ArrivalStage {
public:
    struct OpenParameter {
        int CityId = 0;
        bool IsMulti = false; ///< Shows the balloons.
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Routine Congratulate() override;

    Ref<Object> m_Balloon1;
    Ref<Object> m_Balloon2;
    Ref<Object> m_BuildingRoot;
    std::vector<Ref<Object>> m_BuildingTemplateList; ///< The highest rank first.
};
