/*
 * Shows the reward for the player's place, which GuidedWindow has paid out as the window closes.
 * The rewards themselves come with the parameter; the city's multi-bonus record is looked up
 * merely to confirm that it exists.
 */
#include "board/cities/arrival/CityArrivalMultiBonusWindow.h"

#include "board/cities/CityStanding.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(CityArrivalMultiBonusWindow, MenuDialogBaseEx) {
    FIELD(m_CityNameText);
    FIELD(m_BonusInfoDisplay);
}

void CityArrivalMultiBonusWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto standing = CityStanding::Of(param ? param->CityId : 0);
    if (!standing || !Master().GetMasterCityMultiBonusData(standing->city.MultiBonusId)) return;

    m_CityNameText->SetText(standing->Name());
    m_BonusInfoDisplay->SetupReward(param->Bonus, param->RankingNo, param->MultipleBonus);
}
