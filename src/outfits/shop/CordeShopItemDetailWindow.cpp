/*
 * Fills the detail window for one shop row, which is either a series or a single part.
 * SetCustomParam chooses by whether the row carries SeriseData, and each path shows its own
 * picture area and hides the other's. A single part fills the facts and price straight from the
 * row. A series fills its strip, and the facts and price follow from SeriesClickAction, which runs
 * for the strip's first pick and again for later taps.
 */
#include "outfits/shop/CordeShopItemDetailWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/CordeDetailDataDisplay.h"
#include "outfits/shop/CordeShopItemPriceDisplay.h"
#include "outfits/shop/CordeShopSeriesCordeDisplay.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(CordeShopItemDetailWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_SingleCorde);
    FIELD(m_SeriesCorde);
    FIELD(m_DataDisplay);
    FIELD(m_PriceDisplay);
    HANDLER(OnCloseButton);
}

using TextCategory = MasterData::TextCategory;

void CordeShopItemDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    if (request->CordeData.SeriseData) {
        SetSeriesCordeData(request->CordeData);
    } else {
        SetSingleCordeData(request->CordeData);
    }
}

void CordeShopItemDetailWindow::SetSingleCordeData(const CordeItemData& row) {
    // A row without its record returns before anything is shown or hidden.
    if (!row.CordeData) return;
    m_SeriesCorde->GetObject().SetActive(false);
    m_WindowTitleText->SetText(Master().GetText(TextCategory::CordeName, row.CordeData->NameId));
    m_SingleCorde.Root->SetActive(true);
    m_SingleCorde.Icon->Apply(MenuUtility::GetCordeImageName(row.Id));
    m_DataDisplay->Setup(row.Id);
    m_PriceDisplay->UpdateDisplay(row);
}

void CordeShopItemDetailWindow::SetSeriesCordeData(const CordeItemData& row) {
    m_SingleCorde.Root->SetActive(false);
    m_SeriesCorde->GetObject().SetActive(true);
    m_WindowTitleText->SetText(Master().GetText(TextCategory::CordeSeries, row.SeriseData->NameId));
    // Setup calls SeriesClickAction itself for the first part priced at 1 or more, so the strip's
    // object is activated beforehand.
    m_SeriesCorde->Setup(row, {this, &CordeShopItemDetailWindow::SeriesClickAction});
}

void CordeShopItemDetailWindow::SeriesClickAction(const Ref<CordeShopSeriesCordeItem>& slot) {
    if (!slot || !slot->CordeData()) return;
    m_SeriesCorde->UpdateDisplay(slot);
    m_DataDisplay->Setup(slot->CordeData()->Id);
    m_PriceDisplay->UpdateDisplay(*slot->CordeData());
}
