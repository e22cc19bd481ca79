#pragma once

#include "shops/gacha/detail/GachaDetailItemData.h"
#include "ui/widgets/UITableViewCell.h"
#include "ui/widgets/UITableViewHorizontalController.h"

class GachaItemDataDisplay;

/// The prizes of a gacha, rarest first, two to a column.
class GachaDetailScroll : public UITableViewHorizontalController<GachaDetailScrollItemData> {
public:
    void LoadData(const std::vector<int>& ids, const GachaDetailItemData::Action& clickAction);

    /// Rarest first, and by id among equals.
    static std::vector<GachaDetailScrollItemData> Columns(std::vector<GachaDetailItemData> prizes);
};

/// One prize of a column.
class GachaDetailItem : public Component {
public:
    void Setup(const GachaDetailItemData& item);
    void OnClickButton();

private:
    DESCRIBED;

    Ref<GachaItemDataDisplay> m_DataDisplay;
    std::optional<GachaDetailItemData> m_ItemData;
};

/// A column of two prizes.
class GachaDetailScrollItem : public UITableViewCell<GachaDetailScrollItemData> {
public:
    void UpdateContent(const GachaDetailScrollItemData& column) override;

private:
    DESCRIBED;

    std::vector<Ref<GachaDetailItem>> m_ItemList;
};
