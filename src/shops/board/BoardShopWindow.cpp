/*
 * Fills the shop dialog from its opening parameter and carries a purchase from the tapped cell to
 * the updated holdings. Buy turns a tap into a shortage notice, an excess notice or the routine
 * that asks for a quantity, calls the server and books the items. These paths share m_IsPlaying:
 * the notices clear it in their closing callbacks and the purchase holds it through a guard, while
 * both Buy and the close button give way to it.
 */
#include "shops/board/BoardShopWindow.h"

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
#include "shops/board/BoardShopScroll.h"
#include "ui/hud/FirstInfo.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuIndicator.h"
#include "ui/screens/MenuUtility.h"

using namespace MasterTextHomeDefine;

DESCRIBE(BoardShopWindow, MenuDialogBaseEx) {
    FIELD(m_Scroll);
    FIELD(m_MessageText);
    HANDLER(OnCloseButton);
}

namespace {

constexpr int ShopClosedMessage = 501002;

} // namespace

std::vector<std::string> BoardShopWindow::PicturesShownAtOpening(const DialogValue& arg) const {
    std::vector<std::string> names;
    const auto* param = DialogParameter::RecordOf<OpenParameter>(arg);
    if (!param) return names;
    for (const NWShopLineup::LineupInfo& offer : param->LineupData) {
        names.push_back(MenuUtility::GetItemImageName(BoardShopItemData::FromLineup(offer).MasterData.Id));
    }
    return names;
}

void BoardShopWindow::SetCustomParam(const DialogValue& arg) {
    // The closed state only picks the message; whether the cells may buy comes from CanBuy alone.
    const bool isClosed = BoardItemManager::Instance()->IsShopClosedItem();
    m_MessageText->SetText(HomeText(isClosed ? ShopClosedMessage : ITEM_SHOP_MESSAGE_NORMAL));
    const auto* param = arg.As<OpenParameter>();
    // Without a parameter the shelf is empty and buying is off, although OpenParameter itself
    // starts with CanBuy true.
    m_Scroll->LoadData(param && param->CanBuy, param ? param->LineupData : std::vector<NWShopLineup::LineupInfo>{});
}

void BoardShopWindow::OnOpenAnimEnd() {
    // The exchange sets the flag and returns its old value, so a repeated call on this window does
    // not play the info again.
    if (!std::exchange(m_HasOpened, true)) PlayFirstInfo(MenuDefs::FirstInfoType::BoardShop);
}

void BoardShopWindow::OnCloseButton() {
    if (!m_IsPlaying) CloseSelf();
}

void BoardShopWindow::Buy(const BoardShopItemData& item) {
    if (m_IsPlaying || !item.CanBuy) return;
    // The order decides the notice: when the item fails both tests, the player sees the shortage
    // and not the excess.
    if (!item.CanBuyNum(1)) return OpenShotageWindow();
    if (item.Room() <= 0) return OpenExcessWindow(item.MasterData.Id);
    StartRoutine(OpenBuyWindw(item));
}

void BoardShopWindow::OpenShotageWindow() {
    SetPlaying();
    ShopInstantDialog::OpenShotageDialog({this, [this] { m_IsPlaying = false; }});
}

void BoardShopWindow::OpenExcessWindow(int itemId) {
    SetPlaying();
    ShopInstantDialog::OpenExcessDialog(itemId, {this, [this] { m_IsPlaying = false; }});
}

// The item is taken by value, because the routine outlives the call in Buy that passed it a
// reference.
Routine BoardShopWindow::OpenBuyWindw(BoardShopItemData item) {
    const Guard busy = Hold(m_IsPlaying);
    const ShopItemBuyWindow::OpenParameter question{.ItemData = item, .UsePriceRate = false};
    DialogValue answer = co_await ShowDialog(MenuDialogId::ShopItemBuy, DialogParameter::With(question));
    // Awaited under the guard above, so the window stays busy until the server has answered and
    // not just until the dialog closes.
    co_await ShopBuyCloseCallback(std::move(answer), item.MasterData.Id);
}

Routine BoardShopWindow::ShopBuyCloseCallback(DialogValue answer, int itemId) {
    const auto* order = answer.As<ShopItemBuyWindow::CloseParameter>();
    if (!order) co_return;
    // The charge is worked out for the quantity that the dialog returned. The cells are drawn
    // again only after a sale.
    if (co_await ServerWait(itemId, order->BuyNum, order->ItemData.Charge(order->BuyNum))) m_Scroll->UpdateItems();
}

RoutineOf<bool> BoardShopWindow::ServerWait(int itemId, int quantity, CallPrice price) {
    const Guard indicator = ShowBusy();
    const int mapId = App::ToMapId(Turn().PlayerPosition());
    const auto answer = co_await Call<NetworkRequestShopBuy>(mapId, itemId, quantity, price);
    // A failed call leaves before anything is booked: holdings, mission counts and saved data stay
    // as they were.
    if (!answer) co_return false;

    MyItems().AddBoardItem(itemId, quantity);
    if (const auto missions = MissionManager::Instance()) {
        missions->AddCount_Buy(MissionDefs::ItemType::Board, itemId, quantity);
    }
    // Saved after the items were added, so that the purchase is part of what is written.
    UserDataManager::Instance()->SaveData();
    Hud().UpdateDataDisplay();
    SoundUtil::PlaySE("SE_purchase");
    co_return true;
}
