#pragma once

#include "outfits/lists/CordeItemData.h"
#include "ui/screens/MenuDialogBase.h"

class CordeDetailDataDisplay;
class CordeShopItemPriceDisplay;
class CordeShopSeriesCordeDisplay;
class CordeShopSeriesCordeItem;
class MultiImageSelector;

/// What an outfit shop row is: a part with its facts and price, or a series with a strip of its parts to pick from.
class CordeShopItemDetailWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        CordeItemData CordeData;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;

    /// The picture of a part that is sold alone.
    struct SingleCorde {
        Ref<Object> Root;
        Ref<MultiImageSelector> Icon;
        FIELDS(Root, Icon)
    };

    void SetSingleCordeData(const CordeItemData& row);
    void SetSeriesCordeData(const CordeItemData& row);
    void SeriesClickAction(const Ref<CordeShopSeriesCordeItem>& slot);

    Ref<Text> m_WindowTitleText;
    SingleCorde m_SingleCorde;
    Ref<CordeShopSeriesCordeDisplay> m_SeriesCorde;
    Ref<CordeDetailDataDisplay> m_DataDisplay;
    Ref<CordeShopItemPriceDisplay> m_PriceDisplay;
};
