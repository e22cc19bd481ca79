#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/screens/MenuDialogBase.h"

class MultiImageSelector;

/// Asks before a new lineup is bought: what it costs, and what the player then has left.
class RecyclingShopShuffleCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        MenuDefs::PaymentType PaymentType{};
        int Price = 0;
    };

    /// "120 → 20".
    static std::string BeforeAfterText(int owned, int price);

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnNoButton(); }
    void OnYesButton();
    void OnNoButton();

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    Ref<Text> m_ResourceBeforeAfterText;
    Ref<MultiImageSelector> m_ResourceIcon;
};
