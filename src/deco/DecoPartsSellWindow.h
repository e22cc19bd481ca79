#pragma once

#include "data/defs/GameDefs.h"
#include "deco/DecoPartsListController.h"
#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class NumberCounter;

/// Asks how many decorations, apples or crystals to sell, sells them, and answers what they brought.
class DecoPartsSellWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        GameDefs::RewardItemType ItemType{};
        int ItemId = 0;   ///< Of a crystal.
        int UniqueId = 0; ///< Of one stored copy of a decoration: its decoration and level are what is sold.
        int SalePrice = 0;
    };

    DialogValue Close() override;
    void OnAndroidBackButton() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnUpdate() override;

    void OnCounterUpdate(Ref<NumberCounter> counter);
    void OnYesButton();
    void OnNoButton();

private:
    DESCRIBED;

    /// The most that can be sold, or nothing when the item cannot be found.
    std::optional<int> SetUpItem(const OpenParameter& param);
    void ShowTotal(int count);
    Routine DecopartsSeller(int count);
    Routine CrystalSeller(int count);
    Routine AppleSeller(int count);
    void FinishSale(int price);

    Ref<Text> m_ItemNameText;
    Ref<NumberCounter> m_Counter;
    Ref<Text> m_SellPriceText;
    Ref<Button> m_YesButton;
    int m_SellPrice = 0;
    std::optional<OpenParameter> m_CustomParam;
    DecoPartsListController::SaleParameter m_CloseParameter;
    bool m_IsPlaying = false;
};
