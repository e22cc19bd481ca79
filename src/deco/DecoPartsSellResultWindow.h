#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Tells what a sale has brought.
class DecoPartsSellResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Price = 0;
    };
};
