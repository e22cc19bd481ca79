#pragma once

#include "ui/screens/MenuDialogBase.h"

class ShopItemNeedElemDisplay;

/// Lists where the crystals that a shop item needs are found.
class MenuDialogCrystalHint : public MenuDialogBase {
public:
    /// Passed as the custom parameter.
    struct OpenParameter {
        std::vector<Ref<ShopItemNeedElemDisplay>> elementList;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<Object> m_HintGrid;
};
