/*
 * Runs the task that idles while no turns are played. It hides the dice, then moves one state on
 * per frame until SetState puts it in End, when it asks the scene controller for the board phase.
 */
#include "board/scene/GameDecoPartController.h"

#include "board/items/BoardItemManager.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "engine/scene/Describe.h"

DESCRIBE(GameDecoPartController, Component) {}

void GameDecoPartController::Ready() {
    if (const auto& items = BoardItemManager::Instance()) items->HideDice();
    m_State = State::Wait;
}

Routine GameDecoPartController::ExecuteUpdater() {
    Ready();
    while (true) {
        co_await NextFrame();
        if (m_State == State::End) {
            GameSceneController::Instance()->ExecuteSugorokuPart();
        } else {
            NextState();
        }
    }
}

void GameDecoPartController::NextState() {
    if (m_State == State::End) return;
    // LayoutEnd wraps round to Wait, so stepping cannot reach End by itself.
    m_State = m_State == State::LayoutEnd ? State::Wait : static_cast<State>(static_cast<int>(m_State) + 1);
}

void GameDecoPartController::OnDialogClose(const DialogValue&) {
    FieldMapController::Instance()->DeactivateDecoCursol();
}
