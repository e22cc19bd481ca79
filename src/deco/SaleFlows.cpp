/*
 * Sells at a price fetched first, in awaited steps in which a failed call or a window closed
 * without a sale ends the routine.
 */
#include "deco/SaleFlows.h"

#include "deco/DecoPartsListController.h"
#include "deco/DecoPartsSellResultWindow.h"
#include "deco/DecoPartsSellWindow.h"
#include "deco/SaleCalls.h"
#include "ui/screens/Dialogs.h"

Routine SellAtServerPrice(GameDefs::RewardItemType type, int itemId) {
    const auto answer = co_await Call<NetworkRequestSalePrice>(type, itemId);
    if (!answer) co_return;

    const DecoPartsSellWindow::OpenParameter offer{.ItemType = type, .ItemId = itemId, .SalePrice = answer.Price};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoPartsSell, DialogParameter::With(offer));
    const auto* sale = closed.As<DecoPartsListController::SaleParameter>();
    // The receipt needs both a Yes and the sale's own parameter; its price comes from there, not
    // from the price quoted for one.
    if (!sale || !closed.IsYes()) co_return;

    const DecoPartsSellResultWindow::OpenParameter receipt{.Price = sale->Price};
    co_await ShowDialog(MenuDialogId::DecoPartsSellResult, DialogParameter::With(receipt));
}
