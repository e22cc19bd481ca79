/*
 * Asks the player to confirm a purchase. The opening parameter carries the button's data, and its
 * currency picks both the icon, shown with the price and with the holding, and the amount read
 * from the profile. Yes and No each close the dialog with their own result; nothing is paid here.
 */
#include "shops/gacha/list/GachaExpendWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

using namespace MasterTextHomeDefine;

DESCRIBE(GachaExpendWindow, MenuDialogBase) {
    FIELD(m_MessageData);
    FIELD(m_PossesionData);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
}

namespace {

int Holding(GachaDefs::CurrencyType currency) {
    switch (currency) {
    case GachaDefs::CurrencyType::Gem: return MyProfile().m_Gem;
    case GachaDefs::CurrencyType::Ticket: return MyProfile().m_Ticket;
    case GachaDefs::CurrencyType::FriendPoint: return MyProfile().m_FriendPoint;
    }
    // A currency outside the three cases counts as 0 held.
    return 0;
}

} // namespace

void GachaExpendWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // Without a parameter of the right type the texts and icons stay as they are.
    if (!param) return;
    const auto& button = param->GachaButtonData;
    const std::string icon = MenuUtility::GetGachaCurrencyIconName(button.CurrencyType);
    m_MessageData.m_ExpendItemIcon->Apply(icon);
    m_MessageData.m_MessageText1->SetText(Format(HomeText(GACHA_EXPEND_TEXT1), button.Price));
    m_MessageData.m_MessageText2->SetText(HomeText(GACHA_EXPEND_TEXT2));
    m_PossesionData.m_IconSelector->Apply(icon);
    m_PossesionData.m_HaveText->SetText(HomeText(GACHA_EXPEND_HAVE));
    // The holding is read once, at opening, and is not compared with the price here.
    m_PossesionData.m_HaveNumText->SetText(std::to_string(Holding(button.CurrencyType)));
}

void GachaExpendWindow::OnYesButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Yes});
}

void GachaExpendWindow::OnNoButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::No});
}
