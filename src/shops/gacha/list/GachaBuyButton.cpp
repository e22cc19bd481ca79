/*
 * Fills one buy button from a gacha's entry, swaps a gem entry for the ticket entry when the
 * player's tickets suffice, and hands the entry in use to the buy callback on a tap. Setup keeps
 * its own copy of the entry, and the swap, the display, the shortage test and the tap work on that
 * copy. The swap must therefore come before the display, or the button would show one entry and
 * buy another.
 */
#include "shops/gacha/list/GachaBuyButton.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"
#include "ui/widgets/ButtonStateDisplay.h"
#include "ui/widgets/MultiButton.h"

using namespace MasterTextHomeDefine;
using GachaDefs::CurrencyType;
using GachaDefs::PlayType;

DESCRIBE(GachaBuyButton, Component) {
    FIELD(m_ImageSelector);
    FIELD(m_PriceText);
    FIELD(m_MessageText);
    FIELD(m_FreeText);
    FIELD(m_PlayNumText);
    FIELD(m_PriceRoot);
    FIELD(m_Button);
    HANDLER(OnButtonClick);
}

namespace {

constexpr int TutorialGacha = 1;
constexpr int MultiTicketsNeeded = 10;
constexpr int MultiDraws = 11;
constexpr int FriendMultiDraws = 10;

} // namespace

void GachaBuyButton::Setup(const GachaItemData* item, const GachaItemData::ButtonData* button) {
    // Hidden and emptied first, so that a button set up again without an entry neither shows nor
    // buys what it held before.
    GetObject().SetActive(false);
    m_ButtonData.reset();
    if (!item || !button) return;
    m_ButtonData = *button;
    SwapForTicket(*item);
    m_ButtonCallback = item->BuyAction;
    GetObject().SetActive(true);
    Display();
    // The mark goes by the id of the entry passed in, since the swap may have put another id into
    // m_ButtonData.
    MarkForTutorial(*item, button->ButtonId);
}

void GachaBuyButton::SwapForTicket(const GachaItemData& item) {
    if (m_ButtonData->CurrencyType != CurrencyType::Gem) return;
    const int tickets = MyProfile().m_Ticket;
    if (m_ButtonData->PlayType == PlayType::Single && tickets > 0) {
        const auto* ticket = item.FindButton(PlayType::Single, CurrencyType::Ticket);
        if (!ticket) return;
        m_ButtonData = *ticket;
    }
    // With 9 tickets a multi play stays on gems; with 10 it moves to the ticket entry, if the
    // gacha has one.
    if (m_ButtonData->PlayType == PlayType::Multi && tickets >= MultiTicketsNeeded) {
        if (const auto* ticket = item.FindButton(PlayType::Multi, CurrencyType::Ticket)) m_ButtonData = *ticket;
    }
}

void GachaBuyButton::Display() {
    const GachaItemData::ButtonData& button = *m_ButtonData;
    if (button.PlayType == PlayType::Invalid) return GetObject().SetActive(false);

    const bool isMulti = button.PlayType == PlayType::Multi;
    // A multi play is 10 draws for friend points and 11 for other currencies; only the 11 carry a
    // bonus.
    m_PlayNum = !isMulti ? 1 : button.CurrencyType == CurrencyType::FriendPoint ? FriendMultiDraws : MultiDraws;
    m_PlayBonusNum = m_PlayNum == MultiDraws ? 1 : 0;
    m_PlayNumText->SetText(Format(HomeText(GACHA_PLAY_NUM), m_PlayNum));

    const bool isFree = button.IsFree == 1;
    m_FreeText->GetObject().SetActive(isFree);
    m_PlayNumText->GetObject().SetActive(!isFree);
    m_PriceRoot->SetActive(!isFree);
    m_MessageText->SetActive(!isFree && m_PlayBonusNum > 0);
    if (const auto look = m_Button->GetObject().Get<ButtonStateDisplay>())
        look->Setup(ButtonStateDisplay::SetupParameter::ForShortage());
    // Price, icon and the shortage test are passed over for a free play, so its button works
    // whatever the player holds.
    if (isFree) {
        m_FreeText->SetText(HomeText(GACHA_FREE_PLAY));
        m_Button->SetEnabled(true);
        return;
    }
    m_PriceText->SetText(std::to_string(button.Price));
    m_ImageSelector->Apply(MenuUtility::GetGachaCurrencyIconName(button.CurrencyType));
    m_Button->SetEnabled(!IsShortage());
}

bool GachaBuyButton::IsShortage() const {
    switch (m_ButtonData->CurrencyType) {
    case CurrencyType::FriendPoint: return MyProfile().m_FriendPoint < m_ButtonData->Price;
    case CurrencyType::Ticket: return MyProfile().m_Ticket < m_ButtonData->Price;
    case CurrencyType::Gem: return false; // The tap offers the diamond shop.
    }
    return false;
}

void GachaBuyButton::MarkForTutorial(const GachaItemData& item, int buttonId) {
    if (buttonId != 0 || item.GachaData.Id != TutorialGacha) return;
    // Setup can run again on the same button, and a second mark of the same name must not pile up.
    if (GetObject().FindChild(TutorialMarkName)) return;
    // An empty object, at which the tutorial points.
    Object::Create(TutorialMarkName, Ref<Object>(&GetObject()));
}

void GachaBuyButton::OnButtonClick() {
    if (m_ButtonData) m_ButtonCallback(*m_ButtonData, m_ButtonData->ButtonId);
}
