/*
 * Turns a number of steps into lit panels and walks the piece to the one picked. A roll or an
 * extra walk fills the route list, SetSelectedPanel takes one lit panel from it, and
 * ExecuteUpdater carries out the walk as a task. The pick links these steps: it is null while the
 * choice is open, bars a second pick once set, and is cleared when the piece ends its move.
 * Initialize has to come first, since routes start from the piece's cell.
 */
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"

#include "board/items/BoardItemManager.h"
#include "board/pieces/LeftStepDialog.h"
#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/user/UserBoardData.h"
#include "foundation/RandomValue.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuDialogManager.h"

#include <numeric>

void GameSugorokuPlayerRouteMoveController::Initialize(Ref<PlayerPiece> player) {
    m_PlayerPiece = std::move(player);
    // Clearing the pick ends the wait in ExecuteUpdater and lets SetSelectedPanel accept a panel
    // again.
    m_PlayerPiece->OnMoveEnd = {this, [this](CharacterPieceBase&, bool) { m_selectedPanel = nullptr; }};
    IsMoveing = false;
}

void GameSugorokuPlayerRouteMoveController::OnDecide(const std::vector<int>& values) {
    MissionManager::Instance()->AddCount_DiceShrow();
    const int sum = std::accumulate(values.begin(), values.end(), 0);
    // The item doubles the total: 3 and 4 offer walks of 14 steps with it, 7 without.
    OfferRoutes(BoardItemManager::Instance()->IsDoubleNumItem() ? sum * 2 : sum);
    IsMoveing = false;
}

void GameSugorokuPlayerRouteMoveController::MoveSet(int diceValue) {
    OfferRoutes(diceValue);
    IsMoveing = HasChoice();
}

void GameSugorokuPlayerRouteMoveController::OnLightOffGridForTutorial(App::Vector2i pos) {
    for (const auto& target : m_CurrentRouteData.RouteList) {
        // The other panels only go dark. Their routes stay in the list, so HasChoice still holds
        // while Choices shrinks.
        if (target.TailGridPanel->Cell() != pos) target.TailGridPanel->Reserve(false);
    }
}

bool GameSugorokuPlayerRouteMoveController::SetSelectedPanel(GridPanel* panel) {
    if (m_selectedPanel || std::ranges::count(Choices(), panel) == 0) return false;
    m_selectedPanel = panel;
    return true;
}

Routine GameSugorokuPlayerRouteMoveController::ExecuteUpdater() {
    // Kept in a local because the end of the move nulls m_selectedPanel during the wait below, and
    // the panel must still be unmarked after it.
    GridPanel* chosen = m_selectedPanel;
    if (!chosen) co_return;
    chosen->Mark();
    for (const auto& target : m_CurrentRouteData.RouteList) {
        target.TailGridPanel->Reserve(false);
    }

    const std::vector<App::Vector2i> cells = CellsToSelectedPanel();
    RosamelController::Instance()->SetPlayerCurrentPosition(cells.back());
    const GridPanel* end = PanelAt(cells.back());
    // The flag is true only when a force-stop panel cuts the walk short of the chosen one.
    // Choosing such a panel as the end gives false.
    m_PlayerPiece->GoToRoute(cells, end != chosen && end->IsForceStop());
    co_await While([this] { return m_selectedPanel && m_PlayerPiece->IsWalking(); });
    m_selectedPanel = nullptr;
    chosen->UnMark();
    IsMoveing = false;
}

std::vector<GridPanel*> GameSugorokuPlayerRouteMoveController::Choices() const {
    std::vector<GridPanel*> lit;
    for (const auto& target : m_CurrentRouteData.RouteList) {
        const auto& button = target.TailGridPanel->childButton;
        if (button && button->isReserve()) lit.push_back(target.TailGridPanel);
    }
    return lit;
}

void GameSugorokuPlayerRouteMoveController::OfferRoutes(int steps) {
    const App::Vector2i start = m_PlayerPiece->Position;
    const auto walks = Field().CheckRouteData(start.x, start.y, steps, GridPanel::ReserveTypes::DEFAULT);
    m_CurrentRouteData = walks ? *walks : Grid::GridRouteDataList();
    if (!HasChoice()) {
        // With nowhere to go, the moved position becomes the cell the piece stands on;
        // ReportTurnEnd reads that position.
        MyBoard().SetMovedPosition(start);
        return;
    }
    if (BoardItemManager::Instance()->IsChoicesHalfItems()) DarkenHalfOfTheChoices();
    Field().ActiveRouteSelect();

    m_PlayerPiece->LeftStepCount = steps;
    const LeftStepDialog::OpenParameter balloon{
        .TargetPos2DCallback = [] { return GameCameraControllerUtil::GetPlayerOverheadScreenPosition(); },
        .LeftStepCallback = {m_PlayerPiece, [piece = m_PlayerPiece] { return piece->LeftStepCount; }},
    };
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LeftStep, {}, DialogParameter::With(balloon), false);
}

void GameSugorokuPlayerRouteMoveController::DarkenHalfOfTheChoices() {
    // A copy is thinned out, so m_CurrentRouteData keeps every route, and erasing each drawn entry
    // keeps it from being drawn twice.
    auto lit = m_CurrentRouteData.RouteList;
    // Half is rounded down, but one panel always stays: five leave two, three leave one, and a
    // lone panel is kept.
    const size_t kept = std::max<size_t>(lit.size() / 2, 1);
    while (lit.size() > kept) {
        const auto drawn = lit.begin() + App::RandomValue::Range(0, static_cast<int>(lit.size()));
        drawn->TailGridPanel->Reserve(false);
        lit.erase(drawn);
    }
}

// The just-stop effect ends the walk at the first destination on the way.
std::vector<App::Vector2i> GameSugorokuPlayerRouteMoveController::CellsToSelectedPanel() const {
    const auto& targets = m_CurrentRouteData.RouteList;
    const auto target = std::ranges::find(targets, m_selectedPanel, &Grid::GridTargetRouteData::TailGridPanel);
    if (target == targets.end()) return {m_PlayerPiece->Position};

    std::vector<App::Vector2i> cells = target->Routes.at(0)->Cells();
    const auto stop = std::ranges::find_if(cells, [](App::Vector2i cell) {
        const GridPanel& panel = *PanelAt(cell);
        return panel.IsForceStop() || (BoardItemManager::Instance()->IsJustStopItem() && IsDestinationStation(panel));
    });
    // The stopping cell itself is kept: for cells A, B, C, D with a force stop on B, the walk is
    // A, B.
    if (stop != cells.end()) cells.erase(stop + 1, cells.end());
    return cells;
}

App::Vector2i GameSugorokuPlayerRouteMoveController::GetPlayerPosition() const {
    return m_PlayerPiece ? m_PlayerPiece->Position : App::Vector2i();
}
