/*
 * Asks the player to confirm paying for a new lineup. SetCustomParam fills in the currency's icon
 * and name and the holdings before and after the payment; the two buttons then close the dialog
 * with Yes or No, which the shop window awaits. Nothing is paid here, and the back button counts
 * as No.
 */
#include "shops/recycle/RecyclingShopShuffleCheckWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(RecyclingShopShuffleCheckWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_ResourceBeforeAfterText);
    FIELD(m_ResourceIcon);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
}

namespace {

constexpr int CoinId = 100001;
constexpr int DiamondId = 100003;

} // namespace

std::string RecyclingShopShuffleCheckWindow::BeforeAfterText(int owned, int price) {
    // The difference is not clamped: 120 owned at a price of 100 gives "120 → 20", but a price of
    // 150 would give -30. The shop window turns a shortage away before it opens this dialog.
    return Format("{0} → {1}", owned, owned - price);
}

void RecyclingShopShuffleCheckWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    const bool isDiamond = param->PaymentType == MenuDefs::PaymentType::Diamond;
    const bool isCoin = param->PaymentType == MenuDefs::PaymentType::Gold;
    m_ResourceIcon->Apply(MenuUtility::GetPaymentTypeIconName(param->PaymentType));
    // Diamonds and gold have a holding to show; another payment type counts as 0 owned and gets an
    // empty currency name below.
    const int owned = isDiamond ? MyProfile().m_Gem : isCoin ? MyProfile().m_Coin : 0;
    m_ResourceBeforeAfterText->SetText(BeforeAfterText(owned, param->Price));
    const std::string currency = isDiamond ? MenuUtility::GetRewardItemName(DiamondId)
                                 : isCoin  ? MenuUtility::GetRewardItemName(CoinId)
                                           : "";
    m_MessageText->SetText(Format(HomeText(MasterTextHomeDefine::RECYCLE__SHUFFLE__MESSAGE), currency));
}

void RecyclingShopShuffleCheckWindow::OnYesButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Yes});
}

void RecyclingShopShuffleCheckWindow::OnNoButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::No});
}
