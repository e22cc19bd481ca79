#pragma once

#include "deco/menus/DecoPartsItemData.h"
#include "ui/widgets/UITableViewCell.h"

class DecoDataDisplay;
class MultiButton;

/// One cell of a decoration list. A tap selects the group, a long press shows its detail.
class DecoPartsItem : public UITableViewCell<DecoPartsItemData> {
public:
    void UpdateContent(const DecoPartsItemData& data) override;
    void OnClickButton();
    void OnLongPressButton();

    void SetIsSelect(bool isSelected);
    const DecoPartsItemData& ItemData() const { return m_ItemData; }

private:
    DESCRIBED;

    Ref<MultiButton> m_SelectButton;
    Ref<Object> m_SelectFrame;
    Ref<DecoDataDisplay> m_DecoInfoDisp;
    DecoPartsItemData m_ItemData;
};
