#include "board/turn/hud/StaminaRefill.h"

#include "board/turn/dice/DiceCalls.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/util/Format.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/screens/Dialogs.h"

using namespace MasterTextHomeDefine;

namespace {

std::string HomeText(int id, const auto&... arguments) {
    return Format(Master().GetText(TextCategory::Home, id), arguments...);
}

std::string PaymentName(bool useTicket) {
    using namespace MasterTextGlobalDefine;
    return Master().GetText(TextCategory::Global, useTicket ? IconRecoveryTicket : IconDiamond);
}

Routine Recovery(bool useTicket) {
    const auto& hud = GameMenuController::Instance();
    const int most = MyProfile().m_MaxMove;
    const int before = MyProfile().NumMove();
    const Guard lock = hud->LockInput();
    const auto answer = co_await Call<NetworkRequestDiceRecovery>(useTicket);
    hud->UpdateDataDisplay();
    if (!answer) co_return;
    const auto moves = [most](int count) { return Format("{0}/{1}", count, most); };
    OpenMessage(HomeText(DICE_RECOVERY_TITLE), HomeText(DICE_SUPPLEMENT_MESSAGE, moves(before), moves(before + most)));
    SoundUtil::PlaySE("SE_happy");
}

/// The question names the payment, and its amount before and after.
Routine ConfirmRecovery(int titleId, int questionId, bool useTicket) {
    const int owned = useTicket ? MyProfile().m_RecoveryTicket : MyProfile().m_Gem;
    const int price = useTicket ? 1 : UserProfileData::NUMMOVE_RECOVERY_GEMS;
    const std::string question = HomeText(questionId, PaymentName(useTicket), owned, owned - price);
    if (co_await AskYesNo(HomeText(titleId), question)) co_await Recovery(useTicket);
}

} // namespace

Routine StaminaRefill::OfferTicket() {
    const bool hasTicket = MyProfile().m_RecoveryTicket > 0;
    if (hasTicket && !MyProfile().NumMoveIsOverMax()) {
        co_await ConfirmRecovery(DICE_RECOVERY_TITLE, DICE_RECOVERY_MESSAGE_NEW, true);
    } else {
        const int reason = hasTicket ? DICE_RECOVERY_FULL_MESSAGE : DICE_RECOVERY_NO_TICKET_MESSAGE;
        OpenMessage(HomeText(DICE_RECOVERY_TITLE), HomeText(reason, PaymentName(true)));
    }
}

Routine StaminaRefill::OpenShortageWindow() {
    const bool hasTicket = MyProfile().m_RecoveryTicket > 0;
    if (hasTicket || MyProfile().m_Gem >= UserProfileData::NUMMOVE_RECOVERY_GEMS) {
        co_await ConfirmRecovery(DICE_SHORTAGE_TITLE, DICE_SHORTAGE_MESSAGE, hasTicket);
    } else if (co_await AskYesNo(HomeText(DICE_SHORTAGE_TITLE), HomeText(DICE_SHORTAGE_GO_SHOP_MESSAGE))) {
        MenuDialogManager::Instance()->DestroyAllDialog();
        GameMenuController::Instance()->OpenShop(ShopTopWindow::ShopSelect::Diamond);
    }
}
