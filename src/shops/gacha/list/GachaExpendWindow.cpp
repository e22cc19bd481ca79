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
    FIELD(m_ExpendItemIcon);
    FIELD(m_MessageText1);
    FIELD(m_MessageText2);
    FIELD(m_HaveIcon);
    FIELD(m_HaveText);
    FIELD(m_HaveNumText);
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
    return 0;
}

} // namespace

void GachaExpendWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    const auto& button = param->GachaButtonData;
    const std::string icon = MenuUtility::GetGachaCurrencyIconName(button.CurrencyType);
    m_ExpendItemIcon->Apply(icon);
    m_MessageText1->SetText(Format(HomeText(GACHA_EXPEND_TEXT1), button.Price));
    m_MessageText2->SetText(HomeText(GACHA_EXPEND_TEXT2));
    m_HaveIcon->Apply(icon);
    m_HaveText->SetText(HomeText(GACHA_EXPEND_HAVE));
    m_HaveNumText->SetText(std::to_string(Holding(button.CurrencyType)));
}

void GachaExpendWindow::OnYesButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::Yes});
}

void GachaExpendWindow::OnNoButton() {
    CloseWith(DialogParameter::CloseParameter{DialogParameter::ResultType::No});
}
