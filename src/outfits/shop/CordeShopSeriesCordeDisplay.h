#pragma once

#include "outfits/shop/CordeShopSeriesCordeItem.h"

namespace engine {
class Text;
} // namespace engine

/// The strip of a series' parts in the shop's detail window, with the name of the picked one.
class CordeShopSeriesCordeDisplay : public Component {
public:
    /// Fills the slots in order, and picks the first part that is on sale as a tap would.
    void Setup(const CordeItemData& series, CordeShopSeriesCordeItem::ClickCallback click);
    void UpdateDisplay(const Ref<CordeShopSeriesCordeItem>& slot);
    const std::vector<Ref<CordeShopSeriesCordeItem>>& CordeItems() const { return m_Items; }

private:
    DESCRIBED;

    Ref<Text> m_CordeName;
    std::vector<Ref<CordeShopSeriesCordeItem>> m_Items;
    Color m_SelectColor{1, 1, 1, 1};
};
