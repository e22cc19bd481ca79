/*
 * Lays out a multi-destination city's rewards, either all bands, one to a row, or just the band
 * that a place has earned. PayOff credits whatever the rows hold, so it belongs after SetupReward
 * rather than SetupAll, which lists the rewards of other places too.
 */
#include "board/cities/bonus/BonusInfoMultiDisplay.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"

using namespace MasterTextHomeDefine;

DESCRIBE(BonusInfoMultiDisplay, Component) {
    FIELD(m_MultiBonusData);
}

namespace {

std::vector<PayOffData> ItemsOf(const BonusList& band) {
    std::vector<PayOffData> items;
    for (const BonusList::Reward& row : band.reward) {
        const PayOffData item{GameDefs::RewardItemType(row.reward_item_type), row.reward_item_id, row.reward_item_num,
                              row.is_present};
        // Rewards that cannot be paid are left out here, so they are neither shown nor credited.
        if (item.IsPayable()) items.push_back(item);
    }
    return items;
}

} // namespace

std::string BonusInfoMultiDisplay::BandTitle(const BonusList& band) {
    // A band from 0 to 0 has no limits of its own and gets the title for everyone.
    if (band.start_rank == 0 && band.end_rank == 0) return HomeText(MULTI_GOAL_DETAIL_ALL);
    return Format(HomeText(MULTI_GOAL_DETAIL_TOP), band.start_rank, band.end_rank);
}

void BonusInfoMultiDisplay::SetupAll(const std::vector<BonusList>& bonus) {
    // Bands beyond the number of rows are dropped, and spare rows are cleared.
    for (size_t row = 0; row < m_MultiBonusData.size(); ++row) {
        if (row < bonus.size()) {
            m_MultiBonusData[row]->Setup(BandTitle(bonus[row]), ItemsOf(bonus[row]));
        } else {
            m_MultiBonusData[row]->Clear();
        }
    }
}

void BonusInfoMultiDisplay::SetupReward(const std::vector<BonusList>& bonus, int ranking, int multipleBonus) {
    // Empties every row first, so that only the earned reward is left for PayOff.
    SetupAll({});
    if (bonus.empty() || m_MultiBonusData.empty()) return;
    // Both ends of a band are included. With bands 1 to 3 and 4 to 10, place 5 finds the second;
    // place 12 finds none and takes the last in the list.
    const auto earned = std::ranges::find_if(
        bonus, [ranking](const BonusList& band) { return band.start_rank <= ranking && ranking <= band.end_rank; });
    m_MultiBonusData.front()->Setup(Format(HomeText(MULTI_RANKING_SINGLE), ranking),
                                    ItemsOf(earned == bonus.end() ? bonus.back() : *earned), multipleBonus);
}

// Credits each entry on its own, without adding up equal items.
void BonusInfoMultiDisplay::PayOff() const {
    for (const auto& group : m_MultiBonusData) {
        std::ranges::for_each(group->Items(), &PayOffData::PayOff);
    }
}
