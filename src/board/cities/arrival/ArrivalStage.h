#pragma once

#include "data/master/records/MasterCityData.h"
#include "ui/screens/MenuDialogBaseEx.h"

/// A window in which the player's avatar rejoices under a city's name, until the guide has had a word. The guide stays
/// for the windows that follow.
class ArrivalStage : public MenuDialogBaseEx {
public:
    void Open(const DialogValue& arg) override;

protected:
    void ShowArrivalAt(int cityId);
    /// Ends when the player has tapped the message away.
    virtual Routine Congratulate() = 0;

private:
    DESCRIBED;

    Routine Flow();
    void SetHappy(bool isHappy);

    void ShowSceneryOf(const MasterData::MasterCityData& city);

    Ref<Object> m_AvatarRoot;
    Ref<Text> m_CityNameText;
    Ref<Object> m_SceneryRoot;
    std::vector<Ref<Object>> m_SceneryTemplateList; ///< A view for each region, in the regions' order.
    Ref<Animator> m_AvatarAnimator;
};
