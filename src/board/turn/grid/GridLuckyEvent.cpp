#include "board/turn/grid/GridLuckyEvent.h"

#include "board/chance/lucky/LuckeyEventWindow.h"
#include "engine/scene/Describe.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridLuckyEvent, Component) {}

Routine GridLuckyEvent::Execute() {
    if (IsExtraWalk()) co_return;
    // Some cards reset every panel, which replaces this component.
    const auto panel = m_gridData;
    const auto answer = co_await Call<NetworkRequestLuckey>(MapId());
    const LuckeyEventWindow::OpenParameter cards{answer.Hit_key, answer.Card_list, answer.play_date};
    co_await ShowDialog(MenuDialogId::LuckeyEvent, DialogParameter::With(cards), false);
    Spend(panel);
}
