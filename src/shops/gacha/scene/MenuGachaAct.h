#pragma once

#include "data/defs/GachaDefs.h"
#include "shops/gacha/GachaResult.h"
#include "ui/screens/MenuBehaviour.h"

class GachaPhaseParts;

/// The one screen of the gacha scene. It sends the play, starts the machine once the answer and the tables are there,
/// and returns to the board with the prizes.
class MenuGachaAct : public MenuBehaviour {
public:
    void Open() override;
    void OnUpdate() override;
    /// The machine has finished.
    void OnGachaPhaseDone() { m_GachaPhaseDone = true; }

private:
    DESCRIBED;

    Routine PlayGacha();
    Routine StartGacha();
    void ReturnToBoard();

    Ref<Object> m_GachaMachineTemplate;
    int m_gachaId = 0;
    GachaDefs::GachaType m_gachaType{};
    GachaDefs::PlayType m_gachaPlayType{};
    GachaDefs::CurrencyType m_paymentType{};
    int m_gachaButtonNum = 0;
    int m_price = 0;
    bool m_GachaPlayDone = false;
    bool m_GachaPhaseDone = false;
    /// None until the play has succeeded.
    std::optional<std::vector<GachaResult::GetGachaData>> m_resultData;
    Ref<GachaPhaseParts> m_GachaPhaseParts;
};
