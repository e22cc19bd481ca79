#include "deco/SaleCalls.h"

#include "data/user/MyData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"

namespace {

void CountUsed(MissionDefs::ItemType type, int masterId, int used) {
    if (const auto missions = MissionManager::Instance()) missions->AddCount_Use(type, masterId, used);
}

} // namespace

NWDecoSale::Result::Result(const Response& answer)
    : GainedCoins(answer.User_info.purrel_coins_num - MyProfile().m_Coin), sale_deco_list(answer.SaleDecoList) {}

void NetworkRequestDecoSale::Perther(const Response& answer) {
    MyProfile().m_Coin = answer.User_info.purrel_coins_num;
}

void NetworkRequestSaleApple::Perther(const Response& answer) {
    const int applesBefore = MyProfile().m_Apple;
    MyProfile().m_Coin = answer.User_info.purrel_coins_num;
    MyProfile().SetApple(answer.User_info.apples_num);
    CountUsed(MissionDefs::ItemType::Apple, 0, applesBefore - answer.User_info.apples_num);
}

void NetworkRequestSaleCrystal::Perther(const Response& answer) {
    MyProfile().m_Coin = answer.User_info.purrel_coins_num;
    UserCrystalData* crystal = MyItems().GetCrystalData(answer.CrystalId);
    if (!crystal) return;
    const int countBefore = crystal->Num();
    crystal->SetNum(answer.CrystalNum);
    CountUsed(MissionDefs::ItemType::Crystal, answer.CrystalId, countBefore - crystal->Num());
}
