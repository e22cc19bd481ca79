#include "board/turn/grid/GridSlotEvents.h"

#include "board/chance/ChanceCalls.h"
#include "board/chance/slot/SlotWindow.h"
#include "board/items/BoardItemManager.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridBlueEvent, Component) {}
DESCRIBE(GridRedEvent, Component) {}

namespace {
constexpr float PauseSeconds = 0.4f;
}

Routine GridSlotEvent::PlaySlot(MasterData::MasterMapGridData panel, MenuDialogId window) {
    Seconds pause(PauseSeconds);
    const auto answer =
        co_await DrawOnPanel<NetworkRequestRoulette>(App::ToMapId(panel.pos), &NWRoulette::Result::hit_key);
    co_await pause;
    // A reel spun here for a cell that the answers cannot name would pay what the server did not. The turn's end
    // brings the coins that it paid.
    if (!answer) {
        co_await ShowMessage("", HomeText(MasterTextHomeDefine::SLOT_RESULT_UNREAD));
    } else {
        co_await ShowOverDimmer(window, SlotWindowParam{panel.eventParamId, answer->hit_key, answer->reel_info});
    }
    Spend(panel);
}

Routine GridBlueEvent::Execute() {
    if (IsExtraWalk() || BoardItemManager::Instance()->IsDisableBluePanelItem()) co_return;
    const auto panel = m_gridData;
    co_await CueTutorial(TutorialDefs::TimingType::OnBlueGrid, true);
    co_await PlaySlot(panel, MenuDialogId::BlueSlot);
}

Routine GridRedEvent::Execute() {
    if (!IsExtraWalk()) co_await PlaySlot(m_gridData, MenuDialogId::RedSlot);
}
