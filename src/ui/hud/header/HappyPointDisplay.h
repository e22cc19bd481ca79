#pragma once

#include "data/defs/AreaDefs.h"
#include "foundation/Engine.h"

namespace engine {
class Text;
} // namespace engine

/// The happy points of one region and of the whole country. When the total has risen, it sparkles and counts up.
class HappyPointDisplay : public Component {
public:
    void Initialize();
    /// Non keeps the region that was chosen before.
    void Refresh(AreaDefs::Region targetAreaType);
    /// Goes back to the region in which the player stands.
    void FollowBoard() { m_SettingAreaType = AreaDefs::Region::Non; }

    void SetHappayPointData(AreaDefs::Region areaType, int areaPoint, int allAreaPoint);
    void SetOtherHappayPointData(int allAreaPoint);
    void PlayAddHappyPointEffect(AreaDefs::Region areaType, int beforeAreaPoint, int beforeTotalPoint);

private:
    DESCRIBED;

    Routine HappyPointAnimation(AreaDefs::Region areaType, int beforeAreaPoint, int beforeTotalPoint);
    AreaDefs::Region ShownRegion() const;
    void TakeBaseline();

    Ref<Text> m_HappyPointText;
    Ref<Object> m_HappyPointIcon;
    int m_BeforeAreaPoint = 0;
    int m_BeforeTotalPoint = 0;
    AreaDefs::Region m_SettingAreaType = AreaDefs::Region::Non;
    RoutineHandle m_Animation;
};
