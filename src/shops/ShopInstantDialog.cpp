/*
 * Opens the notices and questions of the shops through two helpers. A notice runs the callback
 * when it closes. A question runs it on either answer, and on Yes goes on to the shop tab for the
 * missing currency.
 */
#include "shops/ShopInstantDialog.h"

#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/util/Format.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

using namespace MasterTextHomeDefine;

namespace ShopInstantDialog {
namespace {

using OnDialogClose = MenuDialogManager::OnDialogClose;

void Tell(std::string message, Callback<void()> callback) {
    OpenMessage("", std::move(message), OnDialogClose::Unowned([callback](const DialogValue&) { callback(); }));
}

void OfferShop(int questionId, ShopTopWindow::ShopSelect tab, Callback<void()> callback) {
    const auto dialogs = MenuDialogManager::Instance();
    const auto onAnswer = [dialogs, tab, callback](const DialogValue& answer) {
        // Runs before the answer is looked at, so the caller hears of a No as well, and has had
        // its turn before the dialogs start to close.
        callback();
        // The shop is opened from the handler given to CloseAllDialog and not right after the
        // call, so that it is not among the dialogs being closed.
        if (answer.IsYes()) dialogs->CloseAllDialog({dialogs, [tab] { OpenGlobalShopDialog(tab); }});
    };
    dialogs->OpenDialog(MenuDialogId::YesNo, {dialogs, onAnswer}, DialogParameter::With({}, "", HomeText(questionId)));
}

} // namespace

void OpenRecycleShopClosed(Callback<void()> callback) {
    Tell(HomeText(RECYCLE__CLOSED__NOT_OPEN_ALL_AREA), std::move(callback));
}

void OpenExcessDialog(int itemId, Callback<void()> callback) {
    Tell(Format(HomeText(ITEM_SHOP_CAN_NOT_BUY), MenuUtility::GetRewardItemName(itemId)), std::move(callback));
}

void OpenShotageDialog(Callback<void()> callback) {
    Tell(HomeText(ITEM_SHOP_SHORTAGE), std::move(callback));
}

void OpenShortageGemDialog(Callback<void()> callback) {
    OfferShop(GSHOP_SHORTAGE_DIAMOND_MESSAGE, ShopTopWindow::ShopSelect::Diamond, std::move(callback));
}

void OpenShortageCoinDialog(Callback<void()> callback) {
    OfferShop(GSHOP_SHORTAGE_COIN_MESSAGE, ShopTopWindow::ShopSelect::Coin, std::move(callback));
}

void OpenGlobalShopDialog(ShopTopWindow::ShopSelect openTab) {
    if (const auto hud = GameMenuController::Instance()) hud->OpenShop(openTab);
}

} // namespace ShopInstantDialog
