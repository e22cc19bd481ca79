/*
 * Fills three reward rows for a city, normal, first and early, and later credits what they hold.
 * One Setup converts the server's answer, the other works the amounts out from the tables, and
 * both end in ShowEarlyBonus. The rows keep the items, so PayOff depends on the latest Setup.
 */
#include "board/cities/bonus/BonusInfoDisplay.h"

#include "board/items/BoardItemManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterGameControlParametersDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtility.h"

using namespace MasterTextHomeDefine;

DESCRIBE(BonusInfoDisplay, Component) {
    FIELD(m_NormalBonusData);
    FIELD(m_FirstBonusData);
    FIELD(m_EarlyBonusData);
}

namespace {

constexpr int RewardUpFactor = 2;

std::vector<PayOffData> FromAnswer(const std::vector<NWGoalArrival::RewardItem>& rows) {
    std::vector<PayOffData> items;
    for (const auto& row : rows) {
        items.push_back({MenuUtility::GetRewardItemType(row.reward_item_id), row.reward_item_id, row.reward_item_num});
    }
    return items;
}

/// The factor does not apply to the coins that the rank adds.
std::vector<PayOffData> FromTable(int bonusId, int rank, int factor = 1) {
    const auto* bonus = Master().GetMasterCityBonusData(bonusId);
    // An unknown bonus id yields no items, which hides the row.
    if (!bonus) return {};
    const auto coinsPerRank = static_cast<int>(
        Master().GetMasterGameControlParameters(MasterGameControlParametersDefine::CityBonusCoinAddValue));

    std::vector<PayOffData> items;
    for (const MasterData::ItemAmount& entry : bonus->ItemList) {
        // Ids below 1 mark unused entries.
        if (entry.ItemId < 1) continue;
        PayOffData item{MenuUtility::GetRewardItemType(entry.ItemId), entry.ItemId, entry.Value * factor};
        // Rank 1 adds nothing. With 100 coins in the table, 50 coins per rank, rank 3 and factor
        // 2, the item comes to 100 * 2 + 2 * 50 = 300.
        if (item.type == GameDefs::RewardItemType::Coin) item.ItemAmount += (rank - 1) * coinsPerRank;
        items.push_back(item);
    }
    return items;
}

} // namespace

void BonusInfoDisplay::Setup(const MasterData::MasterCityData& city, const NWGoalArrival::Reward& reward,
                             int earlyRestTurn, bool isArrival) {
    m_NormalBonusData->Setup(HomeText(ARRIVAL_BONUS_BASE), FromAnswer(reward.normal_bonus));
    m_FirstBonusData->Setup(HomeText(ARRIVAL_BONUS_FIRST), FromAnswer(reward.first_bonus));
    // Before an arrival, the early bonus is shown only for the current destination; any other city
    // gets 0 turns and so an empty row.
    const bool canBeEarly = isArrival || MyBoard().IsDistinationCity(city.Id);
    ShowEarlyBonus(FromAnswer(reward.early_bonus), canBeEarly ? earlyRestTurn : 0, isArrival);
}

void BonusInfoDisplay::Setup(const MasterData::MasterCityData& city, int rank, int oldTurn, bool isArrival,
                             bool isReward) {
    // The doubling needs an actual payment and an active reward-up item, and it reaches the normal
    // bonus alone; the first and early bonuses use the default factor of 1.
    const int factor = isReward && BoardItemManager::Instance()->IsRewardUpItem() ? RewardUpFactor : 1;
    m_NormalBonusData->Setup(HomeText(ARRIVAL_BONUS_BASE), FromTable(city.NormalBonusId, rank, factor));
    if (rank == 1) {
        m_FirstBonusData->Setup(HomeText(ARRIVAL_BONUS_FIRST), FromTable(city.FirstBonusId, rank));
    } else {
        // Clearing also drops items from an earlier Setup, which PayOff would otherwise credit.
        m_FirstBonusData->Clear();
    }
    const bool canBeEarly = isReward || MyBoard().IsDistinationCity(city.Id);
    // The turns used are taken from the maximum. If that were 10, a trip of 4 turns would leave 6,
    // while one of 10 or more would leave nothing to pay.
    ShowEarlyBonus(FromTable(city.EarlyBonusId, rank), canBeEarly ? MenuDefs::EarlyArrivalTurnMax - oldTurn : 0,
                   isArrival);
}

void BonusInfoDisplay::ShowEarlyBonus(std::vector<PayOffData> items, int turnsLeft, bool isArrival) {
    // At least one turn must be left. Emptying the list hides the row, so its title no longer
    // matters.
    if (turnsLeft < 1) items.clear();
    const std::string title =
        isArrival ? HomeText(ARRIVAL_BONUS_EARLY) : Format(HomeText(ARRIVAL_BONUS_EARLY2), turnsLeft);
    m_EarlyBonusData->Setup(title, std::move(items));
}

// Adds up equal item ids across the three rows before crediting: 100 coins in the normal row and
// 50 in the early row become a single payment of 150.
void BonusInfoDisplay::PayOff() const {
    std::vector<PayOffData> sums;
    for (const auto& group : {m_NormalBonusData, m_FirstBonusData, m_EarlyBonusData}) {
        for (const PayOffData& item : group->Items()) {
            const auto sum = std::ranges::find(sums, item.ItemId, &PayOffData::ItemId);
            if (sum == sums.end()) {
                sums.push_back(item);
            } else {
                sum->ItemAmount += item.ItemAmount;
            }
        }
    }
    std::ranges::for_each(sums, &PayOffData::PayOff);
}
