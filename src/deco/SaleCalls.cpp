/*
 * Books what a sale of decorations, apples or crystals did to the player's coins and items once
 * the server has answered. Each handler prefers the figures in the answer and falls back on the
 * device's own when they are left out. The fallbacks and the mission counts are differences
 * against what was held before, so the old amounts have to be read before the profile or the item
 * is overwritten.
 */
#include "deco/SaleCalls.h"

#include "data/defs/GameDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"

#include <algorithm>

namespace {

void CountUsed(MissionDefs::ItemType type, int masterId, int used) {
    if (const auto missions = MissionManager::Instance()) missions->AddCount_Use(type, masterId, used);
}

/// The coins after a sale that brought PRICE, by the answer's RECORD when it has one.
int CoinsAfterSale(const std::optional<NWDecoSale::CoinsInfo>& record, int price) {
    return record ? record->purrel_coins_num : MyProfile().m_Coin + std::max(price, 0);
}

} // namespace

// This reads the coins held now, so it is right only until the answer is booked; afterwards a
// missing record would add the prices a second time. With 500 held and prices of 30 and -5, it
// gives 530.
int NWDecoSale::Response::CoinsAfter() const {
    int prices = 0;
    for (const SaleDeco& sold : SaleDecoList) {
        prices += std::max(sold.price, 0);
    }
    return CoinsAfterSale(User_info, prices);
}

NWDecoSale::Result::Result(const Response& answer)
    : GainedCoins(answer.CoinsAfter() - MyProfile().m_Coin), sale_deco_list(answer.SaleDecoList) {}

// A price check sells nothing, so an answer without the record leaves the coins as they are.
void NetworkRequestDecoSale::Perther(const Response& answer) {
    if (m_Param.preview == 1 && !answer.User_info) return;
    MyProfile().m_Coin = answer.CoinsAfter();
}

// The product is taken in 64 bits and capped before it is narrowed, so a large count cannot
// overflow an int. A negative count or price reckons as 0.
SaleOfCount::SaleOfCount(int count, int unitPrice)
    : m_Reckoned(static_cast<int>(
          std::min<int64_t>(int64_t{std::max(count, 0)} * std::max(unitPrice, 0), GameDefs::MaxValue::Coin))) {}

int SaleOfCount::PaidBy(std::optional<int> price, std::optional<int> coinsAfter, int coinsBefore) const {
    // A stated price wins over the change in coins. Without one, 100 coins before and 160 after
    // mean 60 paid, and a fall in coins counts as 0.
    if (price) return std::max(*price, 0);
    if (coinsAfter) return std::max(*coinsAfter - coinsBefore, 0);
    return m_Reckoned;
}

CallGain SaleOfCount::Gain() const {
    return {"purrel_coins_num", m_Reckoned, GameDefs::MaxValue::Coin};
}

NetworkRequestSaleApple::NetworkRequestSaleApple(int count, int unitPrice)
    : NetworkRequest(count), m_Sale(count, unitPrice) {
    SetPrice(PriceIn(MenuDefs::PaymentType::Apple, count));
    AddGain(m_Sale.Gain());
}

void NetworkRequestSaleApple::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    const int applesBefore = profile.m_Apple;
    const int coinsBefore = profile.m_Coin;
    const std::optional<int> coinsAfter =
        answer.User_info ? std::optional(answer.User_info->purrel_coins_num) : std::nullopt;
    m_Paid = m_Sale.PaidBy(answer.Price, coinsAfter, coinsBefore);
    // With 10 apples and 100 coins, a sale of 4 that paid 80 leaves 6 and 180 when the record is
    // missing.
    const NWSaleApple::WalletInfo wallet = answer.User_info.value_or(
        NWSaleApple::WalletInfo{std::max(applesBefore - m_Param.count, 0), coinsBefore + m_Paid});
    profile.m_Coin = wallet.purrel_coins_num;
    profile.SetApple(wallet.apples_num);
    CountUsed(MissionDefs::ItemType::Apple, 0, applesBefore - wallet.apples_num);
}

NetworkRequestSaleCrystal::NetworkRequestSaleCrystal(int crystalId, int count, int unitPrice)
    : NetworkRequest(crystalId, count), m_Sale(count, unitPrice) {
    AddGain(m_Sale.Gain());
}

void NetworkRequestSaleCrystal::Perther(const Response& answer) {
    const int coinsBefore = MyProfile().m_Coin;
    const std::optional<int> coinsAfter =
        answer.User_info ? std::optional(answer.User_info->purrel_coins_num) : std::nullopt;
    m_Paid = m_Sale.PaidBy(answer.Price, coinsAfter, coinsBefore);
    // The coins are booked before the crystal is looked up, so a crystal that is not found still
    // leaves the payment in the profile.
    MyProfile().m_Coin = coinsAfter.value_or(coinsBefore + m_Paid);
    const int crystalId = m_Param.crystal_id;
    UserCrystalData* crystal = MyItems().GetCrystalData(crystalId);
    if (!crystal) return;
    const int countBefore = crystal->Num();
    crystal->SetNum(answer.CrystalNum.value_or(std::max(countBefore - m_Param.count, 0)));
    // The mission counts the drop in the stock, not the number asked: 3 held and 5 sold without a
    // stated remainder counts 3.
    CountUsed(MissionDefs::ItemType::Crystal, crystalId, countBefore - crystal->Num());
}
