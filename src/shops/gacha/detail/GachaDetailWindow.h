#pragma once

#include "data/master/records/MasterGachaData.h"
#include "shops/gacha/detail/GachaDetailItemData.h"
#include "ui/screens/MenuDialogBase.h"

class GachaDetailScroll;

/// What one gacha can give, on two pages: its prizes by rarity, and the rate of each rarity.
class GachaDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::optional<MasterData::MasterGachaData> GachaData;
    };

    /// "12.500 %": a rate in percent, to the thousandth.
    static std::string RateText(float rate);

    void Initialize() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnBreakDownButton() { SetBreakDownDisplay(); }
    void OnEmissionRateButton() { SetEmissionRateDisplay(); }

private:
    DESCRIBED;

    /// The page of the prizes, or the page of their rates.
    void SetBreakDownDisplay();
    void SetEmissionRateDisplay();

    Routine GetGachaDetailData(int gachaId);
    void ClickAction(const GachaDetailItemData& item);
    static void OpenCrystalDetailWindow(int id);
    static void OpenDecoDetailWindow(int id);

    Ref<GachaDetailScroll> m_Scroll;
    Ref<Object> m_BreakDownDisplayRoot;
    Ref<Object> m_EmissionRateDisplayRoot;
    /// One for each rarity, from 0.
    std::vector<Ref<Text>> m_EmissionRateTextList;
    std::optional<MasterData::MasterGachaData> m_GachaData;
    bool m_IsOpen = false;
};
