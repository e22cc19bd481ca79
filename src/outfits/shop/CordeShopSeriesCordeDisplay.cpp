/*
 * Spreads the parts of a series over a fixed row of slots and marks the picked one. Setup reports
 * its first pick through the click callback, and the callback's owner is expected to call
 * UpdateDisplay for the highlight and name.
 */
#include "outfits/shop/CordeShopSeriesCordeDisplay.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeUtility.h"

DESCRIBE(CordeShopSeriesCordeDisplay, Component) {
    FIELD(m_CordeName);
    FIELD(m_Items);
    FIELD(m_SelectColor);
}

void CordeShopSeriesCordeDisplay::Setup(const CordeItemData& series, CordeShopSeriesCordeItem::ClickCallback click) {
    if (!series.SeriseData) return;
    std::vector<CordeItemData> parts = series.GetSeriseDataList(series.Id);
    // Entries without a valid id are dropped first, so they leave no gap in the strip.
    std::erase_if(parts, [](const CordeItemData& part) { return part.Id <= 0; });
    for (size_t index = 0; index < m_Items.size(); ++index) {
        // With five slots and three parts, slots 3 and 4 get null; parts beyond the last slot are
        // not shown.
        const CordeItemData* part = index < parts.size() ? &parts[index] : nullptr;
        const bool isOnSale = part && part->Price >= 1;
        m_Items[index]->Setup(static_cast<int>(index), part,
                              isOnSale ? click : CordeShopSeriesCordeItem::ClickCallback{});
    }
    const auto onSale = std::ranges::find_if(
        m_Items, [](const auto& slot) { return slot->CordeData() && slot->CordeData()->Price >= 1; });
    // Runs after every slot is filled, because the callback reads the part from the slot.
    if (onSale != m_Items.end()) click(*onSale);
}

void CordeShopSeriesCordeDisplay::UpdateDisplay(const Ref<CordeShopSeriesCordeItem>& slot) {
    if (!slot || !slot->CordeData()) return;
    for (const auto& each : m_Items)
        each->ItemColor({1, 1, 1, 1});
    slot->ItemColor(m_SelectColor);
    if (slot->CordeData()->CordeData) m_CordeName->SetText(CordeUtility::PartName(slot->CordeData()->Id));
}
