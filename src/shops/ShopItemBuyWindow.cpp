/*
 * Runs the quantity dialog of a purchase. Opening it sets up the item panel, works out the largest
 * quantity and hands that to the counter. A change of the counter reprices the panel, and the
 * execute button either explains a refusal or closes with the item, the quantity and the choice of
 * price. Nothing is bought here; that is left to whoever receives the answer.
 */
#include "shops/ShopItemBuyWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "shops/ShopInstantDialog.h"
#include "shops/ShopItemInfoDisplay.h"
#include "ui/screens/Dialogs.h"
#include "ui/widgets/NumberCounter.h"

DESCRIBE(ShopItemBuyWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_ItemInfoDisplay);
    FIELD(m_NumberCounter);
    HANDLER(OnNumUpdate);
    HANDLER(OnExecuteButton);
    HANDLER(OnCancelButton);
}

namespace {

constexpr int ExchangeQuestion = 703101;
constexpr int LimitNotice = 703102;

int StockLeft(const BoardShopItemData& item) {
    // A limit of 5 with 7 bought gives 0, not -2.
    return std::max(item.LimitNum - item.BuyCount, 0);
}

} // namespace

void ShopItemBuyWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    const BoardShopItemData& item = param->ItemData;
    m_ItemInfoDisplay->Setup(item, 1);
    const std::string question =
        param->IsExchange ? SystemText(ExchangeQuestion) : HomeText(MasterTextHomeDefine::ITEM_SHOP_BUY);
    m_MessageText->SetText(Format(question, m_ItemInfoDisplay->ItemName()));

    m_NumOfMaxBuy = item.GetNumOfMaxBuy();
    // A limit of 0 means none and would leave nothing to buy, so it is passed over. With a maximum
    // of 10, a limit of 5 and 3 bought, 2 remain.
    if (item.LimitNum > 0) m_NumOfMaxBuy = std::min(m_NumOfMaxBuy, StockLeft(item));
    m_NumberCounter->Initialize(m_NumOfMaxBuy, 1);
    m_OwesLimitNotice = param->ExecuteLimitAmountNotine && item.LimitNum > 0;
}

void ShopItemBuyWindow::OnOpenAnimEnd() {
    // Clears the flag while reading it, so the notice is not repeated if the animation ends again.
    if (!std::exchange(m_OwesLimitNotice, false)) return;
    OpenMessage("", Format(SystemText(LimitNotice), StockLeft(m_ItemInfoDisplay->ItemData())));
}

void ShopItemBuyWindow::OnNumUpdate() {
    m_ItemInfoDisplay->UpdatePrice(m_NumberCounter->Number());
    if (m_NumberCounter->Number() < m_NumOfMaxBuy) return;
    m_NumberCounter->SetAddButtonActive(false);
    m_NumberCounter->StopAutoCount();
}

void ShopItemBuyWindow::OnExecuteButton() {
    const BoardShopItemData& item = m_ItemInfoDisplay->ItemData();
    // Judges the quantity last given to UpdatePrice. An item that is both too dear and full gets
    // the shortage message, as this comes first.
    if (m_ItemInfoDisplay->IsShortage()) return ShopInstantDialog::OpenShotageDialog();
    // A limit that is used up leaves nothing to buy, even where there is room.
    if (m_ItemInfoDisplay->IsExcess() || m_NumOfMaxBuy < 1) {
        return ShopInstantDialog::OpenExcessDialog(item.MasterData.Id);
    }

    // Reached after the refusals, so a refused tap is not reported to the tutorial.
    if (const auto tutorial = TutorialManager::Instance()) {
        tutorial->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapVerifyBuy);
    }
    CloseWith(
        CloseParameter{{DialogParameter::ResultType::Yes}, item, m_NumberCounter->Number(), item.UseExtraPrice()});
}
