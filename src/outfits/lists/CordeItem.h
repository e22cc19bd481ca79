#pragma once

#include "outfits/lists/CordeItemData.h"
#include "ui/widgets/UITableViewCell.h"

class CordeDataDisplay;

/// The cell of an outfit list. It passes taps and long presses on to its row.
class CordeItem : public UITableViewCell<CordeItemData> {
public:
    void UpdateContent(const CordeItemData& row) override;
    void OnClickButton();
    void OnLongPress();

protected:
    virtual void PlayTapSound() const;

private:
    DESCRIBED;

    Ref<CordeDataDisplay> m_ItemDataDisplay;
    CordeItemData m_ItemData;
};

/// A row of the cart window, which a tap ticks or unticks.
class CordeShopCartItem : public CordeItem {
public:
    void UpdateContent(const CordeItemData& row) override;

private:
    DESCRIBED;

    Ref<Object> m_SelectIcon;
    Ref<Object> m_SellingPriceObject;
    Ref<Object> m_ArrowObject;
};

/// A row of the shop's own small cart, which a tap takes out.
class CordeShopInstantCartItem : public CordeItem {
    void PlayTapSound() const override;
};
