#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Describes a decoration.
class DecoPartsDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Id = 0;
        int Level = 1;
        int UniqueId = 0; ///< Of an owned one, or 0.
        bool DispHarvestInfo = false;
    };
};
