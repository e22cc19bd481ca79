/*
 * Runs a visit to a city's shop, from filling the shelf to delivering a purchase. Cells call Buy
 * or ShowDetail, which start a routine only when m_IsPlaying is clear; the routine holds that flag
 * until it ends, so dialogs and purchases cannot overlap. A purchase asks for the quantity, calls
 * the server, books the goods locally on success, updates the bought row and then closes the shop,
 * except during a tutorial.
 */
#include "board/cities/shop/CityShopWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "board/cities/CityStanding.h"
#include "board/cities/shop/CityShopItemScroll.h"
#include "board/items/BoardItemManager.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserItemData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "shops/ShopInstantDialog.h"
#include "shops/ShopItemBuyWindow.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuIndicator.h"

using namespace MasterTextHomeDefine;

DESCRIBE(CityShopWindow, MenuDialogBaseEx) {
    FIELD(m_Scroll);
    FIELD(m_MessageText);
    FIELD(m_CityNameText);
    FIELD(m_CityLevelText);
    FIELD(m_TwicePriceObject);
    HANDLER(OnCloseButton);
}

namespace {

using MasterData::MasterShopItemsData;

// Repeats the sale on the device after the server has confirmed it, so it must run once per
// successful answer.
void TakeDelivery(const MasterShopItemsData& goods, int quantity, const std::vector<NWShopBuy::DecoInfo>& decorations) {
    const auto missions = MissionManager::Instance();
    if (goods.Category == MasterShopItemsData::CategoryType::Crystal) {
        MyItems().AddCrystalData(goods.Id, quantity);
        if (missions) missions->AddCount_Buy(MissionDefs::ItemType::Crystal, goods.Id, quantity);
    } else if (goods.Category == MasterShopItemsData::CategoryType::Building) {
        // Each building piece has its own unique id from the server, so pieces are added one by
        // one and the mission count is the number received.
        for (const NWShopBuy::DecoInfo& decoration : decorations) {
            MyItems().AddUserDecopartsDataFromUniqueID(decoration.id, decoration.decoparts_id);
        }
        const auto count = static_cast<int>(decorations.size());
        if (missions) missions->AddCount_Buy(MissionDefs::ItemType::DecoParts, goods.Id, count);
    }
    // Needs are stated per unit: a need of 3 with a quantity of 2 removes 6 crystals.
    for (const MasterShopItemsData::NeedElem& need : goods.NeedElemList) {
        MyItems().DeleteCrystalData(need.Id, need.Value * quantity);
    }
    UserDataManager::Instance()->SaveData();
}

void UseUpBargain() {
    const auto effects = BoardItemManager::Instance();
    // Without a bargain in force, the other effects and the icon are left untouched.
    if (!effects->IsBargainItem()) return;
    effects->UserTypeResetItem(BoardItemManager::ItemUserType::system);
    Hud().UpdateItemIcon();
}

} // namespace

void CityShopWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto standing = CityStanding::Of(param ? param->CityData : nullptr);
    // Without a city the texts and the shelf stay as they were.
    if (!standing) return;

    const auto effects = BoardItemManager::Instance();
    m_CityNameText->SetText(standing->Name());
    m_CityLevelText->SetText(CityStanding::RankText(standing->rank));
    m_MessageText->SetText(HomeText(effects->IsShopClosedItem() ? CITY_SHOP_MESSAGE_CLOSED : CITY_SHOP_MESSAGE_NORMAL));
    m_TwicePriceObject->SetActive(effects->IsInflationItem());
    m_Scroll->LoadData(*standing, param->LineupData, param->CanBuy);
}

DialogValue CityShopWindow::Close() {
    TutorialManager::Instance()->CheckAndPlayTutorial(TutorialDefs::TimingType::CloseCityWindow, false);
    return MenuDialogBaseEx::Close();
}

void CityShopWindow::OnCloseButton() {
    // The button is ignored while a routine runs, so the shop cannot be closed in the middle of a
    // purchase.
    if (!m_IsPlaying) CloseSelf();
}

void CityShopWindow::Buy(int row) {
    const auto& rows = m_Scroll->TableData();
    if (m_IsPlaying || row < 0 || row >= std::ssize(rows)) return;
    const BoardShopItemData& item = rows[static_cast<size_t>(row)];
    // With no room for even one more, the player gets the excess notice and no purchase dialog
    // opens.
    if (item.Room() <= 0) return ShopInstantDialog::OpenExcessDialog(item.MasterData.Id);
    StartRoutine(AskAndBuy(row));
}

void CityShopWindow::ShowDetail(MenuDialogId id, DialogValue customParameter) {
    if (!m_IsPlaying) StartRoutine(ShowOverShop(id, std::move(customParameter)));
}

Routine CityShopWindow::ShowOverShop(MenuDialogId id, DialogValue customParameter) {
    const Guard busy = Hold(m_IsPlaying);
    co_await ShowDialog(id, DialogParameter::With(customParameter));
}

Routine CityShopWindow::AskAndBuy(int row) {
    const Guard busy = Hold(m_IsPlaying);
    // A copy, because the routine uses the item across several waits and must not depend on the
    // shelf's rows staying in place.
    const BoardShopItemData item = m_Scroll->TableData().at(static_cast<size_t>(row));
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::SelectShopItem);
    const ShopItemBuyWindow::OpenParameter question{.ItemData = item, .UsePriceRate = true};
    const DialogValue answer = co_await ShowDialog(MenuDialogId::ShopItemBuy, DialogParameter::With(question));
    const auto* order = answer.As<ShopItemBuyWindow::CloseParameter>();
    // No order means the player left the dialog without buying. The pointer refers into answer,
    // which stays alive as a local of this routine.
    if (!order) co_return;

    const bool isBought = co_await ServerWait(item, order->BuyNum);
    if (isBought) CountPurchase(row, order->BuyNum);
    // Sampled before the cue, so that whatever the cue does to the tutorial cannot change whether
    // the shop closes.
    const bool isFinished = isBought && !TutorialManager::Instance()->IsNowEnableTutorial();
    co_await CueTutorial(TutorialDefs::TimingType::VerifyBuy);
    if (!isFinished) co_return;
    // The bargain is spent only here, after the sale, so a cancelled or failed purchase keeps it.
    UseUpBargain();
    // Called directly, since m_IsPlaying is still held and OnCloseButton would ignore the request.
    CloseSelf();
}

// The item is taken by value, so the coroutine owns it for the length of the call.
RoutineOf<bool> CityShopWindow::ServerWait(BoardShopItemData item, int quantity) {
    const Guard indicator = ShowBusy();
    const int mapId = App::ToMapId(Turn().PlayerPosition());
    const auto answer =
        co_await Call<NetworkRequestShopBuy>(mapId, item.MasterData.Id, quantity, item.Charge(quantity), item.CityId);
    // Holdings change only on success; after a failed call nothing is delivered and no crystals
    // are taken.
    if (answer) {
        TakeDelivery(item.MasterData, quantity, answer.Deco_list);
        SoundUtil::PlaySE("SE_purchase");
    }
    // Whatever the answer, the header and the shelf show what is held now.
    Hud().UpdateDataDisplay();
    m_Scroll->UpdateContents();
    co_return static_cast<bool>(answer);
}

void CityShopWindow::CountPurchase(int row, int quantity) {
    // The rows are copied, changed and set again as a whole. A row with BuyCount 1 and a purchase
    // of 2 comes back with 3.
    std::vector<BoardShopItemData> rows = m_Scroll->TableData();
    rows.at(static_cast<size_t>(row)).BuyCount += quantity;
    m_Scroll->SetRows(std::move(rows));
}
