// The purchase flows of the currency shop: recommended sets, handy items, and diamond and coin packs.

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/device/Store.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundManager.h"
#include "missions/MissionItemUtility.h"
#include "missions/MissionManager.h"
#include "shops/money/BuyGlobalShopItemNoticeWindow.h"
#include "shops/money/GameMoneyShopAllWindow.h"
#include "shops/money/SpendingLimit.h"
#include "ui/screens/Dialogs.h"

using MenuDefs::ShopType;
using TextCategory = MasterData::TextCategory;
using namespace MasterTextHomeDefine;

namespace {

/// The recommended set whose purchase a campaign mission asks for.
constexpr int CampaignSetId = 14;
constexpr int CampaignSetMissionId = 7500004;
// The two values that Price_type of a set or handy item is compared with. For any other value
// PaymentLine is empty and TakePrice changes nothing.
constexpr int CoinPrice = 0;
constexpr int GemPrice = 1;

// The category decides which text table the item id is looked up in. Categories without a case of
// their own are read as board items.
std::string ContentName(const NWRecommendShopLineup::SetInfo& content) {
    switch (static_cast<GameDefs::RewardItemType>(content.category)) {
    case GameDefs::RewardItemType::CharaCorde: return Master().GetText(TextCategory::CordeName, content.item_id);
    case GameDefs::RewardItemType::DecoParts: return Master().GetText(TextCategory::DecoName, content.item_id);
    case GameDefs::RewardItemType::Crystal: return Master().GetText(TextCategory::CrystalName, content.item_id);
    default: return Master().GetText(TextCategory::BoarditemName, content.item_id);
    }
}

/// The 30-day bargain-bonus pack is the diamond pack whose bonus has a page of its own, behind the row's detail
/// button.
bool IsBargainBonusPack(const GameMoneyShopItemData& row) {
    // The lookup can yield null, and such a row counts as an ordinary pack.
    const MasterData::MasterGameMoneyShopItemsData* const master = Master().GetMasterMoneyShopItemsData(row.MasterId);
    return master && !master->DetailUrl.empty();
}

// Everything but CoinPrice reads the diamonds, so PaymentLine and HasFunds sort out other price
// types before they ask.
int Held(int priceType) {
    return priceType == CoinPrice ? MyProfile().m_Coin : MyProfile().m_Gem;
}

std::string GlobalText(int id) {
    return Master().GetText(TextCategory::Global, id);
}

std::string PaymentLine(int priceType, int price) {
    if (priceType != CoinPrice && priceType != GemPrice) return "";
    return SpendingLimit::PaymentLine(Held(priceType), price);
}

// The menu controller may not exist, in which case there is no HUD to refresh.
void RefreshHud() {
    if (const auto hud = GameMenuController::Instance()) hud->UpdateDataDisplay();
}

} // namespace

// Two things make a yes: the answer carries the notice window's own close parameter, and it is
// affirmative. A dialog that ended in another way counts as a refusal.
RoutineOf<bool> GameMoneyShopAllWindow::Confirm(MenuDialogId id, DialogValue notice) {
    const DialogValue answer = co_await ShowDialog(id, DialogParameter::With(std::move(notice)));
    co_return answer.As<BuyGlobalShopItemNoticeWindow::CloseParameter>() && answer.IsYes();
}

/// Opens the shortage question when the player holds too little. Yes there leads to the tab that sells what lacks.
bool GameMoneyShopAllWindow::HasFunds(int priceType, int price) {
    if (priceType != CoinPrice && priceType != GemPrice) return true;
    if (Held(priceType) >= price) return true;
    // Without a HUD nobody can ask the question, but the purchase is still stopped.
    const auto hud = GameMenuController::Instance();
    if (!hud) return false;
    if (priceType == CoinPrice) {
        hud->OpenCoinShortageWindow({this, [this](const DialogValue&) { CoinTabDisplay(); }});
    } else {
        hud->OpenGemShortageWindow({this, [this](const DialogValue&) { GemTabDisplay(); }});
    }
    return false;
}

// Changes the local copy of the balance, so it belongs after a successful buy request; calling it
// earlier would show a loss for a purchase that may yet fail.
void GameMoneyShopAllWindow::TakePrice(int priceType, int price) {
    if (priceType == CoinPrice) MyProfile().AddCoin(-price);
    if (priceType == GemPrice) MyProfile().AddGem(-price);
}

// Runs in a fixed order: collect the contents, confirm, check the funds, ask the server, then book
// the result locally and refresh the list. Nothing in the profile changes before the server has
// agreed.
Routine GameMoneyShopAllWindow::RecommendPurchaseFlow(GameMoneyShopItemData row) {
    // Both guards are locals of the coroutine, so they also cover the notice and the list refresh
    // at the end, and each early co_return releases them.
    const Guard lock = LockTouches();
    const Guard purchasing = Hold(m_IsPurchasing);
    std::vector<NWRecommendShopLineup::SetInfo> contents;
    std::ranges::copy_if(m_SetContentsList, std::back_inserter(contents),
                         [&row](const auto& content) { return content.set_id == row.Set_id; });
    // Sorts the filtered copy, so the window's own list keeps its order. Entries with the same
    // item id stay in the order in which they were received.
    std::ranges::stable_sort(contents, {}, &NWRecommendShopLineup::SetInfo::item_id);
    BuyGlobalShopItemNoticeWindow::OpenParameter notice{.PriceType = row.Price_type,
                                                        .PaymentResult = PaymentLine(row.Price_type, row.Price),
                                                        .SetName = GoodsName(row, false)};
    for (const auto& content : contents) {
        // A content named "X" with a count of 3 is listed as "X 3".
        notice.BuyItemsAndNums.push_back(ContentName(content) + " " + std::to_string(content.count));
    }
    if (!co_await Confirm(MenuDialogId::BuyGlobalShopItemNotice, notice)) co_return;
    // The funds are checked after the yes, so the player sees the price first, and before the
    // request, so a known shortage never reaches the server.
    if (!HasFunds(row.Price_type, row.Price)) co_return;
    if (!co_await Call<NetworkRequestRecommendBuy>(row.Shop_contents_id, 1)) {
        co_await OpenPurchaseErrorWindow(row);
        co_return;
    }
    // The mission advances only once the set is sold. The manager's existence is asked first
    // because Instance is dereferenced without a check.
    if (row.Shop_contents_id == CampaignSetId && MissionManager::isExist()) {
        MissionManager::Instance()->SetCount_Custom(CampaignSetMissionId, 1);
    }
    // The server has sold the set, so its price is taken even when this window has lost sight of what it holds.
    for (const auto& content : contents)
        MissionItemUtility::SetBuyRecommendShopItemData(content);
    TakePrice(row.Price_type, row.Price);
    RefreshHud();
    co_await OpenPurchaseNoticeWindow(row);
}

// Follows the steps of RecommendPurchaseFlow, but a handy item has no list of contents to show or
// to record one by one.
Routine GameMoneyShopAllWindow::BenriitemPurchaseFlow(GameMoneyShopItemData row) {
    const Guard lock = LockTouches();
    const Guard purchasing = Hold(m_IsPurchasing);
    const BuyGlobalShopItemNoticeWindow::OpenParameter notice{.PriceType = row.Price_type,
                                                              .PaymentResult = PaymentLine(row.Price_type, row.Price),
                                                              .SetName = GoodsName(row, false)};
    if (!co_await Confirm(MenuDialogId::BuyGlobalShopItemNoticeNonScale, notice)) co_return;
    if (!HasFunds(row.Price_type, row.Price)) co_return;
    if (!co_await Call<NetworkRequestBenriitemBuy>(row.Shop_contents_id, 1)) {
        co_await OpenPurchaseErrorWindow(row);
        co_return;
    }
    MissionItemUtility::SetBuyBenriitemShopItemData(row);
    TakePrice(row.Price_type, row.Price);
    RefreshHud();
    co_await OpenPurchaseNoticeWindow(row);
}

// The row's Category picks the flow here, not its ShopType. Any other category buys nothing and
// just refreshes the HUD.
Routine GameMoneyShopAllWindow::GemPurchaseFlow(GameMoneyShopItemData row) {
    const Guard lock = LockTouches();
    const Guard purchasing = Hold(m_IsPurchasing);
    if (row.Category == GameMoneyDefs::Category::Gem) {
        co_await BuyGemPack(row);
    } else if (row.Category == GameMoneyDefs::Category::Coin) {
        co_await BuyCoinPack(row);
    } else {
        RefreshHud();
    }
}

// The limits come before the confirmation and the store, so a refused player is never asked to
// pay. The local diamonds grow only after BuyFromStore reports that the server has credited the
// pack.
Routine GameMoneyShopAllWindow::BuyGemPack(GameMoneyShopItemData row) {
    if (co_await IsGemPurchaseRefused(row)) co_return;
    // The confirmation leaves out the bonus of a pack on sale.
    const int add = row.BaseValue + (row.Sale_type == 0 ? row.BonusValue : 0);
    const int held = MyProfile().m_Gem;
    const std::string name = row.UseNameId
                                 ? Master().GetText(TextCategory::GameMoneyShopItemName, row.NameId)
                                 : GlobalText(MasterTextGlobalDefine::IconDiamond) + "\n" + std::to_string(add);
    // With 50 diamonds held, a base of 100 and a bonus of 20, the line reads "50 → 170" when
    // Sale_type is 0 and "50 → 150" otherwise.
    const BuyGlobalShopItemNoticeWindow::OpenParameter notice{.PriceType = GemPrice,
                                                              .PaymentResult = std::to_string(held) + " → " +
                                                                               std::to_string(held + add),
                                                              .SetName = name};
    if (!co_await Confirm(MenuDialogId::BuyGlobalShopItemNoticeNonScale, notice)) co_return;
    // False covers an absent store, a store outcome other than Purchased and a failed server
    // request alike; all of them lead to the same error message.
    if (!co_await BuyFromStore(row)) {
        co_await OpenPurchaseErrorWindow(row);
        co_return;
    }
    // The whole bonus is added here whatever the Sale_type, unlike in the confirmation above.
    MyProfile().AddGem(row.BaseValue + row.BonusValue);
    co_await Call<NetworkRequestBirthdayCheck>();
    // The bargain notice after the login has nothing left to offer.
    if (IsBargainBonusPack(row)) {
        MyProfile().m_IsAlreadyReadOtokuBonusFlag = false;
        MyProfile().m_IsNoticeOtokuBonusFlag = false;
    }
    m_CloseParam.PurchasedGem = true;
    RefreshHud();
    co_await OpenPurchaseNoticeWindow(row);
}

/// The store takes the money, and the server credits the pack. A purchase that the store has not completed is never
/// credited.
RoutineOf<bool> GameMoneyShopAllWindow::BuyFromStore(const GameMoneyShopItemData& row) {
    Store* const store = FindService<Store>();
    if (!store) co_return false;
    // The coroutine and the store's callback share ownership, so the result has a place to land
    // even if the callback outlives this routine. An empty optional means that the store has not
    // answered yet.
    const auto outcome = std::make_shared<std::optional<Store::Outcome>>();
    const Store::Product product{row.StoreId, GoodsName(row, true), row.Price};
    store->Purchase(product, {this, [outcome](Store::Outcome result) { *outcome = result; }});
    // The store answers through a callback, so the routine waits here until that has written a
    // result. There is no time limit, and the caller's touch lock stays on meanwhile.
    co_await Until([outcome] { return outcome->has_value(); });
    // The first star reaches through the shared pointer and the second through the optional, which
    // is filled by now.
    if (**outcome != Store::Outcome::Purchased) co_return false;
    // The store knows the pack by its StoreId, while the server is told its MasterId.
    co_return static_cast<bool>(co_await Call<NetworkRequestGlobalShopBuyGem>(row.MasterId));
}

// Coin packs are paid for with diamonds. The profile therefore changes on two sides, and no store
// is involved.
Routine GameMoneyShopAllWindow::BuyCoinPack(GameMoneyShopItemData row) {
    const std::string name = row.UseNameId ? Master().GetText(TextCategory::GameMoneyShopItemName, row.NameId)
                                           : GlobalText(MasterTextGlobalDefine::IconPurelCoin);
    const int priceType = static_cast<int>(row.PaymentType);
    const BuyGlobalShopItemNoticeWindow::OpenParameter notice{
        .PriceType = priceType, .PaymentResult = PaymentLine(GemPrice, row.Price), .SetName = name};
    if (!co_await Confirm(MenuDialogId::BuyGlobalShopItemNoticeNonScale, notice)) co_return;
    // Tested after the confirmation: a pack with another payment type ends here without a request.
    if (row.PaymentType != GameMoneyDefs::PaymentType::Gem) co_return;
    if (!HasFunds(GemPrice, row.Price)) co_return;
    const bool isBought = static_cast<bool>(co_await Call<NetworkRequestGlobalShopBuyCoin>(row.MasterId));
    // Coins are added and diamonds taken together, and only when the server has agreed. With a
    // price of 30, a base of 100 and a bonus of 10, coins rise by 110 and diamonds fall by 30.
    if (isBought) {
        MyProfile().AddCoin(row.BaseValue + row.BonusValue);
        MyProfile().AddGem(-row.Price);
        m_CloseParam.PurchasedCoin = true;
    }
    // Runs for a failed request too, so the HUD is redrawn from the profile in either case.
    co_await NextFrame();
    RefreshHud();
    if (isBought) co_await OpenPurchaseNoticeWindow(row);
}

// The flag matters only for packs without a name of their own: a notice then gets the general word
// for diamonds or coins, other callers the master text for NameId. Sets and handy items are named
// by Shop_contents_id either way.
std::string GameMoneyShopAllWindow::GoodsName(const GameMoneyShopItemData& row, bool forNotice) const {
    switch (row.ShopType) {
    case ShopType::Recommend: return Master().GetText(TextCategory::GameMoneyShopRecommendName, row.Shop_contents_id);
    case ShopType::Benriitem: return Master().GetText(TextCategory::GameMoneyShopBenriitemName, row.Shop_contents_id);
    case ShopType::Gem:
    case ShopType::Coin:
        if (row.UseNameId || !forNotice) return Master().GetText(TextCategory::GameMoneyShopItemName, row.NameId);
        return row.Category == GameMoneyDefs::Category::Gem ? "プレルダイヤ" : "プレルコイン";
    default: return "";
    }
}

// Waits for the message to be closed and then for the list to be refreshed. The calling flow
// awaits this, so its touch lock holds until the new rows have been requested.
Routine GameMoneyShopAllWindow::OpenPurchaseNoticeWindow(GameMoneyShopItemData row) {
    if (const auto sound = SoundControl::SoundManager::Instance()) sound->SePlay("SE_purchase");
    co_await ShowMessage("", Format(HomeText(GSHOP_PURCHASED), GoodsName(row, true)), "OK");
    co_await UpdateListAfterPurchase(row.ShopType);
    co_await NextFrame();
}

// Packs pass false here, so the error names them by their master text even when UseNameId is off.
// For sets and handy items the flag makes no difference.
Routine GameMoneyShopAllWindow::OpenPurchaseErrorWindow(GameMoneyShopItemData row) {
    const bool isPack = row.ShopType == ShopType::Gem || row.ShopType == ShopType::Coin;
    co_await ShowMessage("", Format(HomeText(ITEM_SHOP_DONT_BOUGHT), GoodsName(row, !isPack)), "OK");
}
