#include "tests/support/BoardJourney.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"

namespace {

constexpr float TurnPatience = 120;
constexpr int FramesBetweenAnswers = 20;
constexpr float RollHoldSeconds = 0.3f;

} // namespace

void BoardJourney::StartTurns(const std::function<void(server::Player&)>& setUp) {
    LaunchPrepared();
    if (setUp) EditAccount(setUp);
    EnterBoard();
    WaitForTurn();
}

void BoardJourney::WaitForTurn() {
    const auto isWaiting = [this] {
        if (Turn().state() == State::WaitDice && !BoardScene().isTouch() && ReachOf("roll").point) return true;
        if (Time::FrameCount() % FramesBetweenAnswers == 0) AnswerWhateverIsAsked();
        return false;
    };
    WaitUntil("the next turn", isWaiting, TurnPatience);
}

void BoardJourney::AnswerWhateverIsAsked() {
    const bool isChoosing = Turn().state() == State::SelectGrid || Turn().state() == State::PlayerExtMove;
    if (isChoosing && !BoardScene().isTouch() && !LitPanels().empty()) return WalkTo(*LitPanels().front());
    for (const char* answer : {"stop", "ok", "yes", "close"}) {
        if (const auto point = ReachOf(answer).point) return TapAt(*point);
    }
    if (Turn().state() != State::WaitDice || BoardScene().isTouch()) TapAt(Service<Screen>().Size() * 0.5f);
}

void BoardJourney::Roll(int steps) {
    if (steps > 0) {
        const auto fixedDie = GameDefs::DiceType(static_cast<int>(GameDefs::DiceType::Fixed1) + steps - 1);
        BoardScene().SetShotDice(fixedDie, 1, steps);
        Wait(0.5f);
    }
    LongPress("roll", RollHoldSeconds);
    WaitUntil("the lit panels", [] { return Turn().state() == State::SelectGrid && !BoardScene().isTouch(); });
}

std::vector<GridPanel*> BoardJourney::LitPanels() const {
    return Turn().PlayerMoveController()->Choices();
}

void BoardJourney::WalkTo(const GridPanel& panel) {
    const App::Vector2i cell = panel.Cell();
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    Step(2);
    const Vec3 centre = panel.childButton->GetObject().WorldPosition();
    TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
}

void BoardJourney::WalkTo(App::Vector2i cell) {
    WalkTo(*PanelAt(cell));
}
