#include "ui/hud/header/AppleSale.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "deco/DecoPartsListController.h"
#include "deco/DecoPartsSellResultWindow.h"
#include "deco/DecoPartsSellWindow.h"
#include "deco/SaleCalls.h"
#include "ui/screens/Dialogs.h"

namespace {

Routine OpenAppleSellResult(int price) {
    const DecoPartsSellResultWindow::OpenParameter receipt{.Price = price};
    co_await ShowDialog(MenuDialogId::DecoPartsSellResult, DialogParameter::With(receipt));
}

Routine OpenAppleSell() {
    constexpr auto Apple = GameDefs::RewardItemType::Apple;
    const auto answer = co_await Call<NetworkRequestSalePrice>(Apple, 0);
    if (!answer) co_return;

    const DecoPartsSellWindow::OpenParameter offer{.ItemType = Apple, .SalePrice = answer.Price};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoPartsSell, DialogParameter::With(offer));
    const auto* sale = closed.As<DecoPartsListController::SaleParameter>();
    if (sale && closed.IsYes()) co_await OpenAppleSellResult(sale->Price);
}

} // namespace

Routine OpenAppleSellCheck() {
    const DialogParameter::OpenParameter question{
        .Title = Master().GetText(TextCategory::Home, MasterTextHomeDefine::SALE_CHECK_TITLE),
        .Description = Master().GetText(TextCategory::Home, MasterTextHomeDefine::SALE_CHECK_APPLE_MESSAGE)};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoSellCheck, question);
    if (closed.IsYes()) co_await OpenAppleSell();
}
