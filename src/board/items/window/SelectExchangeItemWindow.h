#pragma once

#include "board/items/window/SelectItemData.h"
#include "ui/screens/MenuDialogBase.h"

#include <optional>

class SelectExchangeItemScroll;

/// Lets the player choose what a ticket is to become, or which region it is to clear. It changes nothing itself.
class SelectExchangeItemWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int UseItemId = 0;
    };

    /// The answer, when a choice was confirmed.
    struct CloseParameter : DialogParameter::CloseParameter {
        /// A board item, or a region.
        int GetItemId = 0;
    };

    /// The title and the explanation of a ticket's dialog.
    struct WindowTextInfo {
        std::string Title;
        std::string Explain;

        /// Nothing for a ticket without choices.
        static std::optional<WindowTextInfo> Create(int ticket);
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { CloseSelf(); }

private:
    DESCRIBED;

    void CreateScrollDisplay();
    void ItemClickAction(const SelectItemData& row);
    Routine OpenExchangeCheckWindow(int use, int get);
    Routine OpenRemoveCheckWindow(AreaDefs::Region region);

    Ref<Text> m_WindowTitleText;
    Ref<Text> m_ExplainText;
    Ref<SelectExchangeItemScroll> m_Scroll;
    int m_UseItemId = 0;
    bool m_IsListed = false;
};
