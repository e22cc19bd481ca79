/*
 * Asks for confirmation of a purchase and reports the answer through its close value.
 * SetCustomParam writes the question and a before-and-after line for each currency spent. The
 * answer starts as No and only OnYesButton changes it, so the other buttons need only close the
 * window.
 */
#include "outfits/shop/CordeShopPurchaseCheckWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/ResourcesBeforeAfterDisplay.h"

DESCRIBE(CordeShopPurchaseCheckWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_CoinBeforeAfter);
    FIELD(m_GemBeforeAfter);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
    HANDLER(OnCloseButton);
}

namespace {

constexpr int PurchaseQuestion = 704002;

// With 500 held and 120 to pay the line reads from 500 to 380; an amount of 0 hides it.
void ShowPayment(const Ref<ResourcesBeforeAfterDisplay>& display, MenuDefs::ItemType currency, int held, int amount) {
    display->GetObject().SetActive(amount >= 1);
    if (amount >= 1) display->Setup(currency, held, held - amount);
}

} // namespace

void CordeShopPurchaseCheckWindow::SetCustomParam(const DialogValue& arg) {
    // Reset ahead of the argument check, so that an earlier Yes cannot remain.
    m_CloseParam = {DialogParameter::ResultType::No};
    const auto* check = arg.As<OpenParameter>();
    if (!check) return;
    m_MessageText->SetText(Format(SystemText(PurchaseQuestion), check->ItemNum));
    ShowPayment(m_CoinBeforeAfter, MenuDefs::ItemType::Coin, MyProfile().m_Coin, check->ExpendCoin);
    ShowPayment(m_GemBeforeAfter, MenuDefs::ItemType::Gem, MyProfile().m_Gem, check->ExpendGem);
}

void CordeShopPurchaseCheckWindow::OnYesButton() {
    // Set before closing, because Close returns m_CloseParam.
    m_CloseParam.Result = DialogParameter::ResultType::Yes;
    CloseSelf();
}

DialogValue CordeShopPurchaseCheckWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}
