#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Tells that the ticked parts have been bought.
class CordeShopPurchaseResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {};

    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;
};
