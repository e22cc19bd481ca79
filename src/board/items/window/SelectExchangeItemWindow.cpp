/*
 * Lets the player pick what a ticket becomes or clears, and answers with the choice.
 * SetCustomParam stores the ticket and writes its texts, the end of the opening animation loads
 * the list, and a tap on a row leads to a yes-or-no question. Yes closes the window with a
 * CloseParameter that carries the item or region number; No leaves the list open. Nothing is
 * traded or cleared here: the caller acts on the answer.
 */
#include "board/items/window/SelectExchangeItemWindow.h"

#include "board/items/window/SelectExchangeItemScroll.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "social/MyItemInstantDialog.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(SelectExchangeItemWindow, MenuDialogBase) {
    FIELD(m_WindowTitleText);
    FIELD(m_ExplainText);
    FIELD(m_Scroll);
}

namespace {

using namespace MasterBoarditemsDefine;
using namespace MasterTextHomeDefine;
using MenuUtility::GetRewardItemName;

/// The texts of a ticket's dialog.
struct TicketTexts {
    int ticket;
    int title;
    int explanation;
};

constexpr TicketTexts Texts[] = {
    {BOARDITEM_EXCHANGE_DICE, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_DICE},
    {BOARDITEM_EXCHANGE_WARP, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_WARP},
    {BOARDITEM_EXCHANGE_WARP_RANDOM, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_WARP_RANDOM},
    {BOARDITEM_DECO_REMOVE_AREA, REMOVE_DECO_AREA_TITLE, REMOVE_DECO_AREA_MESSAGE},
};

std::string RegionName(AreaDefs::Region region) {
    return Master().GetText(TextCategory::AreaName, static_cast<int>(region));
}

} // namespace

std::optional<SelectExchangeItemWindow::WindowTextInfo> SelectExchangeItemWindow::WindowTextInfo::Create(int ticket) {
    const auto* texts = std::ranges::find(Texts, ticket, &TicketTexts::ticket);
    if (texts == std::end(Texts)) return std::nullopt;
    // The title has a place for the ticket's name; the explanation is used as it stands.
    return WindowTextInfo{Format(HomeText(texts->title), GetRewardItemName(ticket)), HomeText(texts->explanation)};
}

void SelectExchangeItemWindow::SetCustomParam(const DialogValue& arg) {
    const auto* given = arg.As<OpenParameter>();
    if (!given) return;
    m_UseItemId = given->UseItemId;
    // Reset so that a window given a new ticket loads its list again.
    m_IsListed = false;
    const auto texts = WindowTextInfo::Create(m_UseItemId);
    // The ticket has been stored by now, so the list is still asked to load; just the texts stay
    // as they were.
    if (!texts) return;
    m_WindowTitleText->SetText(texts->Title);
    m_ExplainText->SetText(texts->Explain);
}

void SelectExchangeItemWindow::OnOpenAnimEnd() {
    MenuDialogBase::OnOpenAnimEnd();
    // std::exchange returns the old value: the first call sees false and loads the list, a repeat
    // sees true and does not.
    if (!std::exchange(m_IsListed, true)) CreateScrollDisplay();
}

void SelectExchangeItemWindow::CreateScrollDisplay() {
    m_Scroll->LoadData(m_UseItemId, {this, &SelectExchangeItemWindow::ItemClickAction});
}

// A region that holds no decoration cannot be cleared: it says so, and the list stays open.
void SelectExchangeItemWindow::ItemClickAction(const SelectItemData& row) {
    if (const auto* removal = dynamic_cast<const RemoveAreaData*>(&row)) {
        // With 0 points the notice appears and no question is asked; from 1 point on the question
        // follows.
        if (MyProfile().m_HappyPoint.at(static_cast<size_t>(removal->AreaID)) < 1)
            return MyItemInstantDialog::OpenRemoveDecoAreaFalse(m_UseItemId);
        StartRoutine(OpenRemoveCheckWindow(removal->AreaID));
    } else if (dynamic_cast<const ExchangeItemData*>(&row)) {
        StartRoutine(OpenExchangeCheckWindow(m_UseItemId, row.ItemId));
    }
}

Routine SelectExchangeItemWindow::OpenExchangeCheckWindow(int use, int get) {
    const std::string ticket = GetRewardItemName(use);
    const std::string question = Format(HomeText(ITEM_EXCHANGE_CHECK_MESSAGE), ticket, GetRewardItemName(get));
    if (co_await AskYesNo(Format(HomeText(ITEM_EXCHANGE_CHECK_TITLE), ticket), question))
        CloseWith(CloseParameter{{}, get});
}

Routine SelectExchangeItemWindow::OpenRemoveCheckWindow(AreaDefs::Region region) {
    const std::string question = Format(HomeText(REMOVE_DECO_AREA_CHECK_MESSAGE), RegionName(region));
    // The region's number travels in the field that holds an item id for an exchange; the caller
    // knows from the ticket which is meant.
    if (co_await AskYesNo(HomeText(REMOVE_DECO_AREA_CHECK_TITLE), question))
        CloseWith(CloseParameter{{}, static_cast<int>(region)});
}
