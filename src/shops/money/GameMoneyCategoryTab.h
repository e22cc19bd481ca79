#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"

class MenuTab;

/// One tab of the currency shop, which lists one kind of goods.
class GameMoneyCategoryTab : public Component {
public:
    using ClickCallback = Callback<void(Ref<GameMoneyCategoryTab>)>;

    MenuDefs::ShopType Category() const { return m_CategoryType; }
    void Setup(ClickCallback clickCallback);
    void OnClickButton();
    void SetTabInteractive(bool isInteractive) { m_IsInteractive = isInteractive; }
    /// Shows this tab as the chosen one of its row.
    void ChangeTabColor();

private:
    DESCRIBED;

    MenuDefs::ShopType m_CategoryType = MenuDefs::ShopType::Gem;
    Ref<MenuTab> m_MenuTab;
    ClickCallback m_ClickAction;
    bool m_IsInteractive = false;
};
