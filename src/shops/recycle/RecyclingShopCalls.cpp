/*
 * Sends the recycling shop's requests and brings the player's data in line with the answers. The
 * request classes set the price in advance and copy the wallet from the answer in Perther. The
 * coroutines in RecyclingShopAPI wait for the call, refresh the header afterwards, and hand the
 * answer on. A trade also books the received crystals, since its answer carries only the wallet.
 */
#include "shops/recycle/RecyclingShopCalls.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"
#include "shops/recycle/RecycleShopItemData.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuUtility.h"

namespace {

// Overwrites the balances with the server's figures instead of subtracting a price, so nothing can
// be deducted twice.
void TakeWallet(const NWRecycleLineupGet::UserInfo& wallet) {
    MyProfile().m_Gem = wallet.purrel_gems_num;
    MyProfile().m_Coin = wallet.purrel_coins_num;
}

void UpdateHeader() {
    // The HUD may not exist while the shop is open; then there is nothing to refresh.
    if (const auto hud = GameMenuController::Instance()) hud->UpdateHappyPointDisplay(0);
}

} // namespace

NetworkRequestRecycleLineupGet::NetworkRequestRecycleLineupGet(int excute, MenuDefs::PaymentType priceType, int price)
    : NetworkRequest(excute) {
    // Just reading the lineup must not carry a price, so one is set for a new draw alone.
    if (excute == 1) SetPrice(PriceIn(priceType, price));
}

void NetworkRequestRecycleLineupGet::Perther(const Response& answer) {
    TakeWallet(answer.User_info);
}

NetworkRequestRecycleTrade::NetworkRequestRecycleTrade(int recycleId, MenuDefs::PaymentType priceType, int price)
    : NetworkRequest(recycleId) {
    SetPrice(PriceIn(priceType, price));
}

void NetworkRequestRecycleTrade::Perther(const Response& answer) {
    TakeWallet(answer.User_info);
}

namespace RecyclingShopAPI {

RoutineOf<NetworkRequestRecycleLineupGet::Result> CallShopLineupGet(int excute, MenuDefs::PaymentType priceType,
                                                                    int price) {
    const auto answer = co_await Call<NetworkRequestRecycleLineupGet>(excute, priceType, price);
    // Runs after a failure too, as does the refresh in CallTradeAPI; the caller has to check the
    // answer.
    UpdateHeader();
    co_return answer;
}

// Takes the record by value: the coroutine outlives the call that starts it, and a reference could
// dangle during the wait.
RoutineOf<NetworkRequestRecycleTrade::Result> CallTradeAPI(RecycleShopItemData data) {
    // Held in a local until the coroutine ends, so the busy sign covers the whole wait and goes
    // away on failure as well.
    const Guard indicator = ShowBusy();
    const auto answer = co_await Call<NetworkRequestRecycleTrade>(data.ShopItemId, data.PaymentType, data.Price);
    // Crystals are booked only after a successful answer; booking them earlier would leave the
    // player with goods from a failed trade.
    if (answer && MenuUtility::GetRewardItemType(data.Id) == GameDefs::RewardItemType::Crystal) {
        MyItems().AddCrystalData(data.Id, data.Amount);
        // Missions are counted only when their manager exists; the crystals have been added by
        // then in any case.
        if (const auto missions = MissionManager::Instance()) {
            missions->AddCount_Get(MissionDefs::ItemType::Crystal, data.Id, data.Amount);
        }
    }
    UpdateHeader();
    co_return answer;
}

} // namespace RecyclingShopAPI
