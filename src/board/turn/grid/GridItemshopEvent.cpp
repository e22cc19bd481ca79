/*
 * Opens the item shop of a panel, or says that it is closed. A walk that ends here gets the notice
 * when an item in force keeps shops shut, while a touch goes to the shop window either way.
 */
#include "board/turn/grid/GridItemshopEvent.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/BoardItemManager.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "shops/board/BoardShopWindow.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridItemshopEvent, Component) {}

namespace {

constexpr int ShopClosedText = 501007;

bool IsClosed() {
    return BoardItemManager::Instance()->IsShopClosedItem();
}

} // namespace

Routine GridItemshopEvent::Execute() {
    if (IsExtraWalk()) co_return;
    if (IsClosed()) {
        co_await OpenClosedMessageWindow();
    } else {
        co_await OpenItemShopWindow(MapId(), true);
    }
}

Routine GridItemshopEvent::ExecuteTouch(bool isNowStop, float) {
    return OpenItemShopWindow(MapId(), isNowStop);
}

Routine GridItemshopEvent::OpenClosedMessageWindow() {
    co_await ShowMessage("", HomeText(ShopClosedText));
}

Routine GridItemshopEvent::OpenItemShopWindow(int mapId, bool isArrive) {
    // During a tutorial the server is not even asked.
    if (TutorialManager::Instance()->IsNowEnableTutorial()) co_return;
    const auto answer = co_await Call<NetworkRequestShopLineup>(mapId);
    if (!answer) co_return;
    // Buying needs both an arrival and an open shop; with either missing, the same lineup is
    // passed with the flag off.
    const BoardShopWindow::OpenParameter shop{isArrive && !IsClosed(), answer.lineup_list()};
    co_await ShowOverDimmer(MenuDialogId::BoardItemShop, shop);
}
