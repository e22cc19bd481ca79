/*
 * Opens the board's dialogs through MenuDialogManager and wraps the callers' callbacks where
 * something has to happen around the answer. One wrapper takes the dimmer away afterwards, another
 * lets only Yes through, and a third holds the shop back until the open dialogs are closed. The
 * shortage windows are yes-no windows with a fixed text and no title.
 */
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"

namespace {
constexpr float BackdropFadeSeconds = 0.5f;
}

void GameMenuController::OpenDialog(MenuDialogId id, OnDialogClose callback, DialogValue openParam,
                                    bool useBackground) {
    if (useBackground) OpenBackground(false);
    // Runs after this method has returned, so it keeps copies of the callback and the flag. The
    // caller gets the answer while the dimmer is still up.
    const auto onClose = [this, callback, useBackground](const DialogValue& answer) {
        callback(answer);
        if (useBackground) CloseBackground();
    };
    MenuDialogManager::Instance()->OpenDialog(id, {this, onClose}, std::move(openParam), false);
}

void GameMenuController::OpenGameMoneyShopWindow(ShopTopWindow::ShopSelect dispType, OnDialogClose endCallback) {
    // Handed over as the follow-up to closing all dialogs; opened earlier, the shop could be
    // closed along with them.
    const auto openShop = [this, dispType, endCallback] { OpenShop(dispType, endCallback); };
    MenuDialogManager::Instance()->CloseAllDialog({this, openShop});
}

void GameMenuController::OpenShop(ShopTopWindow::ShopSelect dispType, OnDialogClose callback) {
    // The shop opens in this same call, without waiting for the half-second fade to end.
    FullScreenImageSetFade(true, BackdropFadeSeconds);
    const auto shop = DialogParameter::With(ShopTopWindow::OpenParameter{.SelectShop = dispType, .ForceMove = true});
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ShopTop, std::move(callback), shop, false);
}

void GameMenuController::OpenGemShortageWindow(OnDialogClose endCallback) {
    OpenShortageWindow(MasterTextHomeDefine::GSHOP_SHORTAGE_DIAMOND_MESSAGE, std::move(endCallback));
}

void GameMenuController::OpenCoinShortageWindow(OnDialogClose endCallback) {
    OpenShortageWindow(MasterTextHomeDefine::GSHOP_SHORTAGE_COIN_MESSAGE, std::move(endCallback));
}

void GameMenuController::OpenShortageWindow(int textId, OnDialogClose endCallback) {
    const auto onClose = [endCallback](const DialogValue& answer) {
        // Any other answer stops here, so a caller that must react to a refusal needs
        // OpenYesNoWindow instead.
        if (answer.IsYes()) endCallback(answer);
    };
    OpenYesNoWindow("", Master().GetText(TextCategory::Home, textId), {this, onClose});
}

void GameMenuController::OpenYesNoWindow(std::string title, std::string message, OnDialogClose callback) {
    const auto question = DialogParameter::With({}, std::move(title), std::move(message));
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::YesNo, std::move(callback), question);
}
