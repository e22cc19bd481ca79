#pragma once

#include "outfits/lists/CordeItemData.h"

namespace engine {
class Button;
} // namespace engine
class MultiImageSelector;

/// One slot of a series' strip in the shop's detail window: a part, marked when the player has it.
class CordeShopSeriesCordeItem : public Component {
public:
    using ClickCallback = Callback<void(Ref<CordeShopSeriesCordeItem>)>;

    /// Without a part the slot stays disabled for the life of the window.
    void Setup(int index, const CordeItemData* part, ClickCallback click);
    void OnClickButton();
    int ItemID() const { return m_ItemId; }
    const std::optional<CordeItemData>& CordeData() const { return m_CordeData; }
    void ItemColor(Color color);

private:
    DESCRIBED;

    Ref<Button> m_Button;
    Ref<MultiImageSelector> m_ImageSelector;
    Ref<Object> m_HaveObject;
    ClickCallback m_ClickCallback;
    int m_ItemId = 0;
    std::optional<CordeItemData> m_CordeData;
};
