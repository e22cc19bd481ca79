#include "board/turn/grid/GridLuckyEvent.h"

#include "board/chance/lucky/LuckeyEventWindow.h"
#include "board/items/BoardItemCalls.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "deco/DecoListCalls.h"
#include "engine/scene/Describe.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridLuckyEvent, Component) {}

namespace {

/// The server has booked a card that its answer cannot name. No card is turned up, since any that the device chose
/// could give what the server did not: what the player holds is read again, and the player is told.
Routine TellOfACardThatCannotBeRead() {
    co_await Call<NetworkRequestBoardItemGet>();
    co_await Call<NetworkRequestCrystalGet>();
    co_await ShowMessage("", HomeText(MasterTextHomeDefine::LUCKY_CARD_UNREAD));
}

} // namespace

Routine GridLuckyEvent::Execute() {
    if (IsExtraWalk()) co_return;
    // Some cards reset every panel, which replaces this component.
    const auto panel = m_gridData;
    const auto answer = co_await Call<NetworkRequestLuckey>(MapId());
    // An answer's key that names no card it sent has been read as none.
    if (answer && answer.Hit_key < 0) {
        co_await TellOfACardThatCannotBeRead();
    } else {
        const LuckeyEventWindow::OpenParameter cards{answer.Hit_key, answer.Card_list, answer.play_date};
        co_await ShowDialog(MenuDialogId::LuckeyEvent, DialogParameter::With(cards), false);
    }
    Spend(panel);
}
