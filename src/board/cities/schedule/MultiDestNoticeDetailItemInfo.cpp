/*
 * Fills one band of the reward list: a title for the ranks, then an icon and a number per reward.
 * Setup walks the fixed list of elements and gives each a reward or null, and Show turns null into
 * a hidden element.
 */
#include "board/cities/schedule/MultiDestNoticeDetailItemInfo.h"

#include "board/cities/bonus/BonusInfoMultiDisplay.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutSize.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(MultiDestNoticeDetailItemElem, Component) {
    FIELD(ItemIcon);
    FIELD(IconRect);
    FIELD(ElemLayout);
    FIELD(RewardNumText);
}

DESCRIBE(MultiDestNoticeDetailItemInfo, Component) {
    FIELD(m_RankText);
    FIELD(m_ElemInfoList);
}

namespace {

constexpr float IconSize = 64;

} // namespace

void MultiDestNoticeDetailItemElem::Show(const BonusList::Reward* reward) {
    const bool isShown = reward && reward->reward_item_id != 0;
    GetObject().SetActive(isShown);
    if (!isShown) return;
    ItemIcon->Apply(MenuUtility::GetItemImageName(reward->reward_item_id));
    // The layout's preferred height and the icon's own size are set from the same constant, so the
    // space reserved matches what is drawn.
    ElemLayout->preferred.y = IconSize;
    IconRect->SetSize({IconSize, IconSize});
    RewardNumText->SetText(std::to_string(reward->reward_item_num));
}

void MultiDestNoticeDetailItemInfo::Setup(const BonusList& band) {
    m_RankText->SetText(BonusInfoMultiDisplay::BandTitle(band));
    // The loop runs over elements, not rewards: with four elements and two rewards, places 2 and 3
    // get null and hide. Rewards beyond the last element are not shown.
    for (size_t place = 0; place < m_ElemInfoList.size(); ++place) {
        m_ElemInfoList[place]->Show(place < band.reward.size() ? &band.reward[place] : nullptr);
    }
}
