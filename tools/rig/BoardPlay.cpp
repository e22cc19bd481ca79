/*
 * Drives the board by reading the game's own controllers and answering through the rig's taps,
 * presses and drags. PlayUntil and FollowTutorial hand the rig a condition that, while unmet, also
 * acts on a fixed beat of frames: one picks an answer to what is shown, the other copies the
 * tutorial's finger. No turn state is kept here; it is read afresh from the controllers, which may
 * be gone, hence the isExist checks. Map cells are reached by moving the camera first and then
 * tapping the projected point.
 */
#include "tools/rig/BoardPlay.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/menus/PlacementGuide.h"
#include "engine/ui/ScreenSpace.h"
#include "tools/rig/Pace.h"
#include "tools/rig/Targets.h"
#include "ui/screens/MenuDialogManager.h"

#include <set>

namespace {

using State = BoardPlay::State;

/// A drag that the finger shows takes as long as the finger's own slide.
constexpr int FingerDragFrames = 30;
/// How far from the cursor free land is looked for, in cells.
constexpr int FreeLandReach = 4;

// Both controllers must exist before the cursor is asked about. The camera counts too, because the
// search for land turns cells into screen points with it.
bool IsPlacing() {
    return FieldMapController::isExist() && GameCameraController::isExist() && Field().IsActivateDecoCursol();
}

} // namespace

void BoardPlay::RegisterNewPlayer() {
    m_Rig.Launch();
    m_Rig.WaitForScene("TitleScene");
    m_Rig.Tap("start");
    m_Rig.Tap("同意する");
    m_Rig.WaitForDialog(MenuDialogId::NameSetting);
    m_Rig.Tap("name");
    m_Rig.Type("たびびと");
    m_Rig.PressKey(Key::Enter);
    m_Rig.Tap("ok");
    // Both dialogs are closed by an "ok", so this wait keeps the second tap from landing on the
    // name dialog.
    m_Rig.WaitForDialog(MenuDialogId::CordeSetting);
    m_Rig.Tap("ok");
}

bool BoardPlay::IsTurnIn(State state) {
    return GameSugorokuPartController::isExist() && Turn().state() == state;
}

bool BoardPlay::IsWaitingForRoll() {
    // The state alone is not enough: the decoration phase is ruled out separately, and a roll
    // button without a point to tap counts as not waiting.
    return IsTurnIn(State::WaitDice) && !IsDecorating() && !BoardScene().isTouch() && ReachOf("roll").point;
}

bool BoardPlay::IsDecorating() {
    return GameSceneController::isExist() && BoardScene().currentPhase() == GameSceneController::GamePhase::Deco;
}

void BoardPlay::WaitForTurn(float patience) {
    PlayUntil("the next turn", &BoardPlay::IsWaitingForRoll, patience);
}

void BoardPlay::PlayUntil(std::string_view what, const std::function<bool()>& isDone, float patience) {
    const auto isPlayedThrough = [this, &isDone] {
        // The goal is tested before anything is answered, so no further tap is made once it is
        // reached. Answers come only on every FramesBetweenAnswers-th frame, which gives the last
        // tap time to show its effect.
        if (isDone()) return true;
        if (Time::FrameCount() % FramesBetweenAnswers == 0) AnswerWhateverIsAsked();
        return false;
    };
    m_Rig.WaitUntil(what, isPlayedThrough, patience);
}

void BoardPlay::AnswerWhateverIsAsked() {
    // A dialog comes first: it may cover the panels, as an error dialog does after a failed call. The balloon of the
    // steps left is a dialog too, and belongs to the choice.
    // An error dialog may lie below the balloon, when the balloon opened after it.
    const MenuDialogId dialog = m_Rig.ReadyDialog();
    const bool isErrorShown = MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::Decide);
    // With the balloon on top and no error, this is false and a panel may be chosen. With an error
    // below the balloon it is true, and the walk is held back until the error is answered.
    const bool isAsking = isErrorShown || (dialog != MenuDialogId::None && dialog != MenuDialogId::LeftStep);
    const bool isChoosing = IsTurnIn(State::SelectGrid) || IsTurnIn(State::PlayerExtMove);
    if (!isAsking && isChoosing && !BoardScene().isTouch() && !LitPanels().empty()) return WalkTo(*LitPanels().front());
    // The question whether to quit, which a back key brings, covers what is asked below it: the player stays.
    if (const auto point = ReachOf("MenuSysManager/question/panel/window/HorizontalLayout/cancel").point) {
        return m_Rig.TapAt(*point);
    }
    // The order is the priority, and one call makes one tap: with both "ok" and "close" in reach,
    // "ok" is tapped and the rest waits for the next call.
    for (const char* answer : {"stop", "ok", "yes", "つぎへ", "CloseButton", "close"}) {
        if (const auto point = ReachOf(answer).point) return m_Rig.TapAt(*point);
    }
    // The decoration phase holds the turn until the player goes back to the board.
    if (!isAsking && IsDecorating()) {
        if (const auto point = ReachOf("toBoard").point) return m_Rig.TapAt(*point);
    }
    // A talk over a window waits for a tap anywhere.
    if (isAsking || !IsTurnIn(State::WaitDice) || BoardScene().isTouch()) m_Rig.TapAt(Rig::ScreenMiddle());
}

bool BoardPlay::IsAskingForAReview() const {
    // The dialog's id only says that it is a yes-or-no question; the text tells which one.
    return m_Rig.ReadyDialog() == MenuDialogId::YesNo &&
           IsTextShown(HomeText(MasterTextHomeDefine::APP_REVIEW_MESSAGE));
}

void BoardPlay::Roll(int steps) {
    if (steps > 0) {
        // Counts on the fixed dice following each other in the enum: 1 step gives Fixed1, 3 steps
        // the value two above it. So `steps` must stay within the dice that the enum has. At 0 the
        // block is skipped and the game decides the throw.
        const auto fixedDie = GameDefs::DiceType(static_cast<int>(GameDefs::DiceType::Fixed1) + steps - 1);
        BoardScene().SetShotDice(fixedDie, 1, steps);
        m_Rig.Wait(0.5f);
    }
    m_Rig.LongPress("roll", RollHoldSeconds);
    m_Rig.WaitUntil("the lit panels", [] { return IsTurnIn(State::SelectGrid) && !BoardScene().isTouch(); });
}

std::vector<GridPanel*> BoardPlay::LitPanels() const {
    return Turn().PlayerMoveController()->Choices();
}

void BoardPlay::WalkTo(const GridPanel& panel) {
    const App::Vector2i cell = panel.Cell();
    // The camera moves before the point is projected; a point taken earlier would belong to the
    // old view.
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    m_Rig.Step(2);
    const Vec3 centre = panel.childButton->GetObject().WorldPosition();
    m_Rig.TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
}

void BoardPlay::WalkTo(App::Vector2i cell) {
    // The panel is dereferenced unchecked, so the cell must hold one.
    WalkTo(*PanelAt(cell));
}

void BoardPlay::TouchMap(App::Vector2i cell, float seconds) {
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    m_Rig.Step(2);
    m_Rig.TapAt(ScreenOf(cell), seconds);
}

Vec2 BoardPlay::ScreenOf(App::Vector2i cell) {
    // A cell's position is relative to the map object, whose own world position is therefore
    // added. The result fits only the present camera, so ask again after it has moved.
    const Vec3 world = Vec3(Field().GetWorldPosition(cell.x, cell.y), 0) + Field().GetObject().WorldPosition();
    return BoardCamera().GetWorld2Screen(world.x, world.y);
}

void BoardPlay::FollowTutorial(std::string_view what, const std::function<bool()>& isDone, float patience) {
    m_Rig.WaitUntil(
        what,
        [&] {
            if (isDone()) return true;
            if (Time::FrameCount() % FramesBetweenAnswers == 0) TapWhatTheTutorialShows();
            return false;
        },
        patience);
}

bool BoardPlay::TapWhatTheTutorialShows() {
    const auto fingers = FindAll("TutorialFinger");
    if (fingers.empty()) {
        m_Rig.TapAt(Rig::ScreenMiddle());
        return false;
    }
    // A drag is looked for first: while the finger slides, the place where it is now is just one
    // point of the way, and a tap there would not do what it shows.
    if (const auto drag = DragThatTheTutorialShows()) {
        m_Rig.Drag(drag->from, drag->to, FingerDragFrames);
    } else {
        m_Rig.TapAt(LocalToScreen(*fingers.front()), TapSeconds);
    }
    return true;
}

// The finger follows a mark that shows a drag.
std::optional<BoardPlay::Stroke> BoardPlay::DragThatTheTutorialShows() {
    constexpr float OnTheMark = 4;
    const auto fingers = FindAll("TutorialFinger");
    if (fingers.empty()) return std::nullopt;
    const Vec2 tip = LocalToScreen(*fingers.front());
    for (const Ref<PlacementGuide>& guide : FindComponents<PlacementGuide>()) {
        // The mark is recognised by distance, as nothing else links it to the finger: 3 from the
        // tip counts as followed, 4 no longer does.
        const bool isFollowed = glm::distance(LocalToScreen(guide->GetObject()), tip) < OnTheMark;
        if (isFollowed && guide->IsShowingDrag()) return Stroke{.from = guide->DragStart(), .to = guide->DragEnd()};
    }
    return std::nullopt;
}

// The board may go away during the waits between the taps, as after an error that leads to the title.
void BoardPlay::MoveCursorOntoFreeLand() {
    if (IsPlacing() && !Field().IsDecoBuilt()) MoveCursorOntoOtherLand();
}

void BoardPlay::MoveCursorOntoOtherLand() {
    if (!IsPlacing()) return;
    // Taken once, before the taps move the cursor. Read inside the loops, it would shift the cells
    // still to be tried.
    const App::Vector2i start = Field().Cursol()->gridPos;
    for (int reach = 1; reach <= FreeLandReach; ++reach) {
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                // Keeps only the ring at this distance, so near cells are tried first and none
                // twice. At reach 2, (1, -1) is skipped, as ring 1 had it, and 16 of the 25 cells
                // remain. The four rings make 80 cells; if none fits, the method just returns, so
                // callers must look at the result themselves.
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                m_Rig.Wait(Rig::TouchGuardSeconds);
                // The wait lets frames pass in which the board may close, so this is asked again
                // before the field is touched.
                if (!IsPlacing()) return;
                const Vec2 cell = Field().GetWorldPosition(start.x + dx, start.y + dy);
                const Vec3 world = Vec3(cell, 0) + Field().GetObject().WorldPosition();
                m_Rig.TapAt(BoardCamera().GetWorld2Screen(world.x, world.y));
                // The cell must differ from the start, since a tap that moved nothing would leave
                // the cursor on land that may already count as free.
                if (IsPlacing() && Field().IsDecoBuilt() && Field().Cursol()->gridPos != start) return;
            }
        }
    }
}

std::optional<Vec2> BoardPlay::CursorOnScreen() {
    if (!FieldMapController::isExist() || !Field().IsActivateDecoCursol()) return std::nullopt;
    return Vec2(Field().DecoCursolPosition());
}
