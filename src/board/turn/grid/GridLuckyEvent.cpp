/*
 * Draws lucky cards from the server for the panel, shows them and spends the panel. An extra walk
 * ends before the draw.
 */
#include "board/turn/grid/GridLuckyEvent.h"

#include "board/chance/UnreadDraw.h"
#include "board/chance/lucky/LuckeyEventWindow.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridLuckyEvent, Component) {}

Routine GridLuckyEvent::Execute() {
    if (IsExtraWalk()) co_return;
    // Some cards reset every panel, which replaces this component.
    const auto panel = m_gridData;
    const auto answer = co_await DrawOnPanel<NetworkRequestLuckey>(MapId(), &NWLuckey::Response::Hit_key);
    if (!answer) {
        co_await ReadBackAnUnreadDraw(MasterTextHomeDefine::LUCKY_CARD_UNREAD);
    } else {
        const LuckeyEventWindow::OpenParameter cards{answer->Hit_key, answer->Card_list, answer->play_date};
        co_await ShowDialog(MenuDialogId::LuckeyEvent, DialogParameter::With(cards), false);
    }
    // Both branches lead here, so a draw whose answer could not be read uses the panel up as well.
    Spend(panel);
}
