#include "board/cities/schedule/MultiDestNoticeDetailWindow.h"

#include "board/cities/bonus/BonusInfoMultiDisplay.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/UITableViewHorizontalController.h"

/// The rewards of one band of ranks.
class MultiDestNoticeDetailItem : public UITableViewCell<BonusList> {
public:
    void UpdateContent(const BonusList& band) override {
        std::vector<PayOffData> items;
        for (const BonusList::Reward& row : band.reward) {
            const int id = row.reward_item_id;
            if (id != 0) items.push_back({MenuUtility::GetRewardItemType(id), id, row.reward_item_num});
        }
        m_ItemInfoDisplay->Setup(BonusInfoMultiDisplay::BandTitle(band), std::move(items));
    }

    Ref<CityBonusData> m_ItemInfoDisplay;
};

class MultiDestNoticeDetailItemScroll : public UITableViewHorizontalController<BonusList> {};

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
    if (const auto* city = Master().GetMasterCityData(param->CityId)) {
        m_TitleNameText->SetText(Format(HomeText(MasterTextHomeDefine::MULTI_GOAL_DETAIL_TITLE), city->Name));
    }
    m_Scroll->SetRows(param->BonusList);
}
