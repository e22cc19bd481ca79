/*
 * Asks the player whether to refill the moves, and carries the refill out. OfferTicket and
 * OpenShortageWindow choose the question from the tickets, gems and moves in the profile, and both
 * hand a yes to Recovery. Recovery sends the request, refreshes the figures and, if asked to,
 * tells the moves before and after.
 */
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

std::string MovesOfCap(int moves, int cap) {
    return Format("{0}/{1}", moves, cap);
}

Routine Recovery(bool useTicket, StaminaRefill::AfterRefill after) {
    const auto& hud = GameMenuController::Instance();
    const int most = MyProfile().m_MaxMove;
    // Read ahead of the request, so that the message can start from the count before the refill.
    const int before = MyProfile().NumMove();
    // The input stays locked until this routine ends, on the early return as well.
    const Guard lock = hud->LockInput();
    const auto answer = co_await Call<NetworkRequestDiceRecovery>(useTicket);
    // The figures are refreshed even when the request fails; only the message and the sound depend
    // on success.
    hud->UpdateDataDisplay();
    if (!answer) co_return;
    if (after == StaminaRefill::AfterRefill::ShowMoves) {
        // The maximum is added on top of what was left: 3 moves of 10 are told as 3/10 and then
        // 13/10.
        OpenMessage(HomeText(DICE_RECOVERY_TITLE),
                    HomeText(DICE_SUPPLEMENT_MESSAGE, MovesOfCap(before, most), MovesOfCap(before + most, most)));
    }
    SoundUtil::PlaySE("SE_happy");
}

int Held(bool useTicket) {
    return useTicket ? MyProfile().m_RecoveryTicket : MyProfile().m_Gem;
}

int Price(bool useTicket) {
    // The result is in the unit that Held counts for the same flag, so the two can be subtracted.
    return useTicket ? 1 : UserProfileData::NUMMOVE_RECOVERY_GEMS;
}

/// The ticket's question names the ticket, and the count held before and after.
std::string TicketQuestion() {
    const int held = Held(true);
    return HomeText(DICE_RECOVERY_MESSAGE_NEW, PaymentName(true), held, held - Price(true));
}

/// The shortage question names the payment, the time until the moves are full again by themselves, the payment held
/// before and after, and the moves before and after.
std::string ShortageQuestion(bool useTicket) {
    const int held = Held(useTicket);
    // Split by 60 into two numbers for the text: 754 gives 12 and 34.
    const int untilFull = MyProfile().RecoveryRemainTime();
    const int moves = MyProfile().NumMove();
    const int most = MyProfile().m_MaxMove;
    return HomeText(DICE_SHORTAGE_MESSAGE, PaymentName(useTicket), untilFull / 60, untilFull % 60, held,
                    held - Price(useTicket), MovesOfCap(moves, most), MovesOfCap(moves + most, most));
}

} // namespace

Routine StaminaRefill::OfferTicket() {
    const bool hasTicket = MyProfile().m_RecoveryTicket > 0;
    // Moves over the maximum rule out a refill here, even with a ticket in hand.
    if (hasTicket && !MyProfile().NumMoveIsOverMax()) {
        if (co_await AskYesNo(HomeText(DICE_RECOVERY_TITLE), TicketQuestion()))
            co_await Recovery(true, AfterRefill::ShowMoves);
    } else {
        // Without a ticket the missing ticket is the reason given, even if the moves are over the
        // maximum too.
        const int reason = hasTicket ? DICE_RECOVERY_FULL_MESSAGE : DICE_RECOVERY_NO_TICKET_MESSAGE;
        OpenMessage(HomeText(DICE_RECOVERY_TITLE), HomeText(reason, PaymentName(true)));
    }
}

Routine StaminaRefill::OpenShortageWindow(AfterRefill after) {
    const bool hasTicket = MyProfile().m_RecoveryTicket > 0;
    // One ticket is enough and goes before gems: hasTicket picks the payment both in the question
    // and in the request, so the player pays what was named.
    if (hasTicket || MyProfile().m_Gem >= UserProfileData::NUMMOVE_RECOVERY_GEMS) {
        if (co_await AskYesNo(HomeText(DICE_SHORTAGE_TITLE), ShortageQuestion(hasTicket)))
            co_await Recovery(hasTicket, after);
    } else if (co_await AskYesNo(HomeText(DICE_SHORTAGE_TITLE), HomeText(DICE_SHORTAGE_GO_SHOP_MESSAGE))) {
        // The open dialogs are cleared before the shop opens.
        MenuDialogManager::Instance()->DestroyAllDialog();
        GameMenuController::Instance()->OpenShop(ShopTopWindow::ShopSelect::Diamond);
    }
}
