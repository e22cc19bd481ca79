#pragma once

#include "ui/screens/DialogParameter.h"

/// The list of the player's decorations in the footer.
class DecoPartsListController : public Component {
public:
    /// The answer of the sell window.
    struct SaleParameter : DialogParameter::CloseParameter {
        int Price = 0;
    };

    void Initialize();
    void Setup();
    void SetActive(bool isActive);
    Routine Open();
    Routine Close();
};
