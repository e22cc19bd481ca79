#include "board/items/window/SelectExchangeItemWindow.h"

#include "board/items/window/ChoiceList.h"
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

/// A ticket's texts, and the range of its choices.
struct Ticket {
    int id;
    int title;
    int explanation;
    int first;
    int last;
};

constexpr Ticket Tickets[] = {
    {BOARDITEM_EXCHANGE_DICE, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_DICE, BOARDITEM_DICE_1, BOARDITEM_DICE_6},
    {BOARDITEM_EXCHANGE_WARP, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_WARP, BOARDITEM_WARP_HOKKAIDO,
     BOARDITEM_WARP_KYUSYU},
    {BOARDITEM_EXCHANGE_WARP_RANDOM, ITEM_EXCHANGE_TITLE, ITEM_EXCHANGE_MESSAGE_WARP_RANDOM,
     BOARDITEM_WARP_RANDOM_HOKKAIDO, BOARDITEM_WARP_RANDOM_KYUSYU},
    {BOARDITEM_DECO_REMOVE_AREA, REMOVE_DECO_AREA_TITLE, REMOVE_DECO_AREA_MESSAGE,
     static_cast<int>(AreaDefs::Region::Hokkaido), static_cast<int>(AreaDefs::Region::Kyusyu)},
};

std::string RegionName(int region) {
    return Master().GetText(TextCategory::AreaName, region);
}

} // namespace

void SelectExchangeItemWindow::SetCustomParam(const DialogValue& arg) {
    if (const auto* given = arg.As<OpenParameter>()) m_UseItemId = given->UseItemId;
    const auto* ticket = std::ranges::find(Tickets, m_UseItemId, &Ticket::id);
    if (ticket == std::end(Tickets)) return;
    m_WindowTitleText->SetText(Format(HomeText(ticket->title), GetRewardItemName(m_UseItemId)));
    m_ExplainText->SetText(HomeText(ticket->explanation));

    const bool isRemoval = m_UseItemId == BOARDITEM_DECO_REMOVE_AREA;
    std::vector<SelectItemData> rows;
    for (int choice = ticket->first; choice <= ticket->last; ++choice) {
        const auto choose = [this, isRemoval, choice] {
            StartRoutine(isRemoval ? OpenRemoveCheckWindow(choice) : OpenExchangeCheckWindow(choice));
        };
        rows.push_back({isRemoval ? RegionName(choice) : GetRewardItemName(choice), {this, choose}});
    }
    m_Scroll->SetRows(std::move(rows));
}

Routine SelectExchangeItemWindow::OpenExchangeCheckWindow(int itemId) {
    const std::string ticket = GetRewardItemName(m_UseItemId);
    const std::string question = Format(HomeText(ITEM_EXCHANGE_CHECK_MESSAGE), ticket, GetRewardItemName(itemId));
    if (co_await AskYesNo(Format(HomeText(ITEM_EXCHANGE_CHECK_TITLE), ticket), question))
        CloseWith(CloseParameter{{}, itemId});
}

Routine SelectExchangeItemWindow::OpenRemoveCheckWindow(int region) {
    if (MyProfile().m_HappyPoint.at(region) < 1) co_return MyItemInstantDialog::OpenRemoveDecoAreaFalse(m_UseItemId);
    const std::string question = Format(HomeText(REMOVE_DECO_AREA_CHECK_MESSAGE), RegionName(region));
    if (co_await AskYesNo(HomeText(REMOVE_DECO_AREA_CHECK_TITLE), question)) CloseWith(CloseParameter{{}, region});
}
