#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Text;
} // namespace engine
class FullDialogHeaderController;

/// The breakdown of the player's diamonds into bought and given ones, a page of the Other menu.
class DiamondDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        Ref<FullDialogHeaderController> FullDialogHeader;
        int DiamondNum = 0;     ///< Bought.
        int FreeDiamondNum = 0; ///< Given.
    };

    void Open(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnForeground() override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnCloseButton();

private:
    DESCRIBED;

    void UpdateDataDisplay();

    Ref<Text> m_GemText;
    Ref<Text> m_FreeGemText;
    OpenParameter m_CustomParam;
    Ref<FullDialogHeaderController> m_FullDialogHeader;
};
