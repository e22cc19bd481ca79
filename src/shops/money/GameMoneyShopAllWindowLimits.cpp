// What guards the diamond packs: a birth month that is given once, the month's limit of the player's age, and the
// holding cap.

#include "app/dialogs/BirthInputWindow.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextGlobalDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "shops/money/GameMoneyShopAllWindow.h"
#include "shops/money/SpendingLimit.h"
#include "ui/screens/Dialogs.h"

using namespace MasterTextHomeDefine;

namespace {

constexpr int BirthMonthSetText = 703001;
constexpr int HoldingCapText = 703002;

std::string OkLabel() {
    return Master().GetText(MasterData::TextCategory::Global, MasterTextGlobalDefine::Ok);
}

} // namespace

// Returns true at once when a birth month is on record. A dialog that is cancelled, or that closes
// without its own parameter, gives false and sends nothing.
RoutineOf<bool> GameMoneyShopAllWindow::RegisterBirthMonth() {
    if (MyProfile().IsRegistedUserBirth()) co_return true;
    const DialogValue answer =
        co_await ShowDialog(MenuDialogId::BirthInput, DialogParameter::With(BirthInputWindow::OpenParameter{}));
    const auto* birth = answer.As<BirthInputWindow::CloseParameter>();
    if (!birth || !answer.IsYes()) co_return false;
    const bool isSet = static_cast<bool>(co_await Call<NetworkRequestBirthdaySet>(birth->BirthYear, birth->BirthMonth));
    // The local profile takes the month only after the server has accepted it, so a failed request
    // leaves both fields as they were.
    if (isSet) {
        MyProfile().m_BirthYear = birth->BirthYear;
        MyProfile().m_BirthMonth = birth->BirthMonth;
        co_await ShowMessage("", SystemText(BirthMonthSetText), OkLabel());
    }
    // Sent after a refused registration as well as after an accepted one; only the outcome of the
    // first request is returned.
    co_await Call<NetworkRequestBirthdayCheck>();
    co_return isSet;
}

// Shows at most one message, because the monthly limit is tested first and returns before the
// holding cap is looked at.
RoutineOf<bool> GameMoneyShopAllWindow::IsGemPurchaseRefused(const GameMoneyShopItemData& row) {
    const UserProfileData& profile = MyProfile();
    if (SpendingLimit::IsOverMonthlyLimit(profile.m_UserAge, profile.m_TotalMonthPay, row.Price)) {
        co_await ShowMessage("", HomeText(GSHOP_PAYMENT_LIMIT_MESSAGE), "OK");
        co_return true;
    }
    // The cap is tested with the full bonus, as BuyGemPack credits it: a base of 100 with a bonus
    // of 20 counts as 120, on sale or not.
    if (SpendingLimit::IsOverHoldingCap(profile.m_Gem, row.BaseValue + row.BonusValue)) {
        co_await ShowMessage("", SystemText(HoldingCapText), OkLabel());
        co_return true;
    }
    co_return false;
}
