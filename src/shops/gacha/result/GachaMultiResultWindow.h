#pragma once

#include "shops/gacha/GachaResultItemData.h"
#include "ui/screens/MenuDialogBase.h"

class GachaItemDataDisplay;

/// Shows the prizes of a multi play in two rows, five above and six below. It changes no data.
class GachaMultiResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        /// In the order of the server's answer. Those beyond the displays are not shown.
        std::vector<GachaResultItemData> ItemDataList;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    /// The displays of both rows, in order.
    std::vector<Ref<GachaItemDataDisplay>> m_ItemList;
    Ref<Object> m_CautionNoticeText;
};
