#include "outfits/shop/CordeShopPurchaseCheckWindow.h"

#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(CordeShopPurchaseCheckWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_CoinRoot);
    FIELD(m_CoinIcon);
    FIELD(m_CoinBeforeText);
    FIELD(m_CoinAfterText);
    FIELD(m_GemRoot);
    FIELD(m_GemIcon);
    FIELD(m_GemBeforeText);
    FIELD(m_GemAfterText);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
    HANDLER(OnCloseButton);
}

namespace {

const Color AfterColor{1, 0, 0, 1};

} // namespace

void CordeShopPurchaseCheckWindow::GameMoneyBeforeAfter::Setup(MenuDefs::PaymentType type, int amount) const {
    if (amount < 1) {
        Root->SetActive(false);
        return;
    }
    MoneyIcon->Apply(MenuUtility::GetPaymentTypeIconName(type));
    const int before = type == MenuDefs::PaymentType::Gold ? MyProfile().m_Coin : MyProfile().m_Gem;
    BeforeMoneyText->SetText(std::to_string(before));
    AfterMoneyText->SetText(std::to_string(before - amount));
    AfterMoneyText->color = AfterColor;
}

void CordeShopPurchaseCheckWindow::SetCustomParam(const DialogValue& arg) {
    m_CloseParam = {DialogParameter::ResultType::No};
    const auto* check = arg.As<OpenParameter>();
    if (!check) return;
    m_MessageText->SetText(Format("きせかえアイテムを{0}個購入します。\nよろしいですか？", check->ItemNum));
    GameMoneyBeforeAfter{m_CoinRoot, m_CoinIcon, m_CoinBeforeText, m_CoinAfterText}.Setup(MenuDefs::PaymentType::Gold,
                                                                                          check->ExpendCoin);
    GameMoneyBeforeAfter{m_GemRoot, m_GemIcon, m_GemBeforeText, m_GemAfterText}.Setup(MenuDefs::PaymentType::Diamond,
                                                                                      check->ExpendGem);
}

void CordeShopPurchaseCheckWindow::OnYesButton() {
    m_CloseParam.Result = DialogParameter::ResultType::Yes;
    CloseSelf();
}

DialogValue CordeShopPurchaseCheckWindow::Close() {
    MenuDialogBase::Close();
    return m_CloseParam;
}
