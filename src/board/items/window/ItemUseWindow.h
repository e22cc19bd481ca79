#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/screens/MenuDialogBase.h"

class UseItemScroll;
struct ItemData;

/// The player's items on four tabs. A tap uses an item, or chooses a crystal to sell.
class ItemUseWindow : public MenuDialogBase {
public:
    /// The pictures of the first tab's items.
    std::vector<std::string> PicturesShownAtOpening(const DialogValue& arg) const override;
    void Open(const DialogValue& arg) override;
    void OnShow() override { SetupFlow(); }
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnDestroyed() override;

private:
    DESCRIBED;

    void OnTabButton(int tabId);
    void OnCloseButton();
    void OnSellButton();
    Routine OpenSellCrystal();

    /// Loads the current tab anew, with nothing chosen.
    void SetupFlow();
    void CautationTextSetting(MenuDefs::ItemTabType type);
    void ItemClickAction(const ItemData& item);
    /// Whether the item is the crystal chosen for sale.
    bool IsSelectData(const ItemData& item) const;
    void SetSelectData(int crystalId);
    Routine UseItem(int itemId);
    /// Refuses the tabs, the items and the close button until the guard goes.
    Guard HoldControls();

    Ref<UseItemScroll> m_Scroll;
    Ref<Object> m_TabRoot;
    Ref<Text> m_CautationText;
    Ref<Object> m_EmptyNote;
    Ref<Object> m_SellButton;

    MenuDefs::ItemTabType m_DispType = MenuDefs::ItemTabType::Dice;
    /// 0 for none.
    int m_SelectedCrystal = 0;
    bool m_IsInteractive = true;
};
