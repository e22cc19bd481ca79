#pragma once

#include "ui/screens/MenuDialogBase.h"

class MultiButton;

/// Explains a board item for as long as its button is held.
class BoardItemDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int ItemID = 0;
        Ref<MultiButton> Button;
    };
};
