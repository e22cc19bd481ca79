#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine

/// Tells what a sale has brought.
class DecoPartsSellResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int Price = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnCloseButton();

private:
    DESCRIBED;

    Ref<Text> m_PriceText;
};
