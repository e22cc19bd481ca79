/*
 * Asks in a dialog whether to sell apples and, on Yes, runs the sale; the routine lasts until that
 * is over, so its handle tells whether a sale is still going on.
 */
#include "ui/hud/header/AppleSale.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "deco/SaleFlows.h"
#include "ui/screens/Dialogs.h"

Routine OpenAppleSellCheck() {
    const DialogParameter::OpenParameter question{
        .Title = Master().GetText(TextCategory::Home, MasterTextHomeDefine::SALE_CHECK_TITLE),
        .Description = Master().GetText(TextCategory::Home, MasterTextHomeDefine::SALE_CHECK_APPLE_MESSAGE)};
    const DialogValue closed = co_await ShowDialog(MenuDialogId::DecoSellCheck, question);
    if (closed.IsYes()) co_await SellAtServerPrice(GameDefs::RewardItemType::Apple, 0);
}
