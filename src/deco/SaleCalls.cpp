#include "deco/SaleCalls.h"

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

void NetworkRequestSaleApple::Perther(const Response& answer) {
    const int applesBefore = MyProfile().m_Apple;
    const NWSaleApple::WalletInfo wallet = answer.User_info.value_or(NWSaleApple::WalletInfo{
        std::max(applesBefore - m_Param.count, 0), MyProfile().m_Coin + std::max(answer.Price, 0)});
    MyProfile().m_Coin = wallet.purrel_coins_num;
    MyProfile().SetApple(wallet.apples_num);
    CountUsed(MissionDefs::ItemType::Apple, 0, applesBefore - wallet.apples_num);
}

void NetworkRequestSaleCrystal::Perther(const Response& answer) {
    MyProfile().m_Coin = CoinsAfterSale(answer.User_info, answer.Price);
    UserCrystalData* crystal = MyItems().GetCrystalData(answer.CrystalId);
    if (!crystal) return;
    const int countBefore = crystal->Num();
    crystal->SetNum(answer.CrystalNum);
    CountUsed(MissionDefs::ItemType::Crystal, answer.CrystalId, countBefore - crystal->Num());
}
