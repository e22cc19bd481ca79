#pragma once

#include "shops/gacha/GachaResultItemData.h"
#include "ui/screens/MenuDialogBase.h"

class GachaItemDataDisplay;

/// Shows the one prize of a single play, on the board and in the gacha scene alike. It changes no data.
class GachaSingleResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        GachaResultItemData ItemData;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<GachaItemDataDisplay> m_ItemDataDisplay;
    Ref<Object> m_CautionNoticeText;
};
