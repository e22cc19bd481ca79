#pragma once

#include "social/presents/PresentItemData.h"
#include "ui/screens/MenuDialogBase.h"

class PresentBoxReceiveScroll;

/// Lists the presents that a receipt of all has just given, and adds them to the user's data when it closes.
class PresentBoxAllReceiveWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<PresentItemData> ReceiveDataList;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    DialogValue Close() override;

    void OnCloseButton();

    /// The presents merged by kind and item, their counts summed.
    static std::vector<PresentItemData> Merge(const std::vector<PresentItemData>& received);

private:
    DESCRIBED;

    Ref<PresentBoxReceiveScroll> m_Scroll;
    std::vector<PresentItemData> m_ReceiveDataList;
    bool m_IsListed = false;
    bool m_IsGranted = false;
};
