/*
 * Shows what one city pays, with one table cell per band of arrival ranks. The opening parameter
 * carries the bands and the city id; the window resolves the id to a title and passes the bands to
 * the scroll, which wraps them in rows. The table then hands each row to a cell, and the cell
 * leaves the drawing to its item display.
 */
#include "board/cities/schedule/MultiDestNoticeDetailWindow.h"

#include "board/cities/schedule/MultiDestNoticeDetailItemInfo.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// One band of ranks of the detail window.
struct MultiDestNoticeDetailItemData {
    BonusList BonusData;
    bool IsFirst = false; ///< The band of the best ranks.
};

/// The rewards of one band of ranks.
class MultiDestNoticeDetailItem : public UITableViewCell<MultiDestNoticeDetailItemData> {
public:
    void UpdateContent(const MultiDestNoticeDetailItemData& data) override { m_ItemInfoDisplay->Setup(data.BonusData); }

    Ref<MultiDestNoticeDetailItemInfo> m_ItemInfoDisplay;
};

/// The bands of ranks of one city, best first.
class MultiDestNoticeDetailItemScroll : public UITableViewHorizontalController<MultiDestNoticeDetailItemData> {
public:
    // Keeps the order it is given and does no sorting, so the caller must pass the best band
    // first.
    void LoadData(const std::vector<BonusList>& bands) {
        std::vector<MultiDestNoticeDetailItemData> rows;
        for (const BonusList& band : bands) {
            rows.push_back({band, rows.empty()});
        }
        SetRows(std::move(rows));
    }
};

DESCRIBE(MultiDestNoticeDetailItem, TableViewCellBase) {
    FIELD(m_ItemInfoDisplay);
}

DESCRIBE(MultiDestNoticeDetailItemScroll, TableView) {}

DESCRIBE(MultiDestNoticeDetailWindow, MenuDialogBaseEx) {
    FIELD(m_Scroll);
    FIELD(m_TitleNameText);
}

void MultiDestNoticeDetailWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    // An id without master data leaves the title text as it was, but the bands below are still
    // loaded.
    if (const auto* city = Master().GetMasterCityData(param->CityId)) {
        m_TitleNameText->SetText(Format(HomeText(MasterTextHomeDefine::MULTI_GOAL_DETAIL_TITLE), city->Name));
    }
    m_Scroll->LoadData(param->BonusList);
}
