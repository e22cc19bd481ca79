/*
 * Places a piece on the map and walks it cell by cell. GoToRoute starts PlayMoving, which awaits
 * MovePosition for each cell, pushes the landing panel's event, reports OnMoveEnd and returns to
 * Idle. Position is the logical cell and the object's local position is what is drawn; a step
 * brings the two together on arrival. Derived pieces supply the animations through MotionSet.
 */
#include "board/pieces/CharacterPieceBase.h"

#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/grid/GridEvent.h"
#include "data/user/UserBoardData.h"
#include "engine/animation/Animator.h"

namespace {

constexpr float DepthPerHeight = 5;
/// No motion holds up the turn for longer.
constexpr float LongestMotionSeconds = 4;

// Depth follows height on the map: a point at y = 2 gets z = 10.
Vec3 WithDepth(Vec2 point) {
    return {point, point.y * DepthPerHeight};
}

} // namespace

Vec3 CharacterPieceBase::StandingPoint(App::Vector2i cell, int offset) {
    return WithDepth(Field().GetWorldPosition(cell.x, cell.y, offset));
}

void CharacterPieceBase::Initialize(const GridPanel& panel) {
    PlaceOn(panel.Cell());
}

void CharacterPieceBase::PlaceOn(App::Vector2i cell) {
    Position = cell;
    GetObject().SetLocalPosition(StandingPoint(cell));
}

GridPanel* CharacterPieceBase::GetGridPanel() const {
    return PanelAt(Position);
}

void CharacterPieceBase::GoToRoute(Route route, bool isForceStop) {
    ExecuteTask(PlayMoving(std::move(route), isForceStop));
}

void CharacterPieceBase::GoToGrid(App::Vector2i cell) {
    // A single step reports OnMoveGridEnd but neither runs the panel's event nor calls OnMoveEnd.
    ExecuteTask(MovePosition(cell, m_MoveSpeed, 0));
}

void CharacterPieceBase::ExecuteTask(Routine routine) {
    m_Walk = StartRoutine(std::move(routine));
}

bool CharacterPieceBase::MotionWait() const {
    // Without an animator nothing counts as playing, so PlayMotion cannot hang on such a piece.
    return m_Animator && m_Animator->StateName() != "Idle" && m_Animator->StateName() != "idle_L";
}

Routine CharacterPieceBase::PlayMotion(MotionType motion) {
    MotionSet(motion);
    const double limit = Time::Now() + LongestMotionSeconds;
    // Gives the animator time to leave its idle state; tested at once, the wait could end before
    // the motion began.
    co_await Frames(2);
    co_await While([this, limit] { return MotionWait() && Time::Now() < limit; });
}

void CharacterPieceBase::AttachBody(const Ref<Object>& model, const Ref<Object>& parent) {
    m_Body = Instantiate(model, parent);
    // Inactive parts are included, so that one switched on later is already on the piece's layer.
    m_Body->ForEachInTree(Search::IncludeInactive, [this](Object& part) { part.SetLayer(GetObject().Layer()); });
    m_Animator = m_Body->Get<Animator>();
}

Routine CharacterPieceBase::MovePosition(App::Vector2i next, float speed, int offset) {
    const Vec3 target = StandingPoint(next, offset);
    Vec2 here = GetObject().LocalPosition();
    // Normalizing a zero vector would give no usable direction, so a piece already on the target
    // gets zero and skips the loop.
    const Vec2 direction = here == Vec2(target) ? Vec2(0) : glm::normalize(Vec2(target) - here);
    // Set before the motion, which may choose its side from the facing.
    DirectionSet(direction);
    MotionSet(MotionType::Walk);

    // Walks while more than one frame's step remains. At speed 5 and 0.1 s a frame, 1.2 units
    // shrink to 0.7 and 0.2, and the last 0.2 is covered by the snap below, so the piece never
    // overshoots.
    while (glm::dot(Vec2(target) - here, direction) > speed * Time::Delta()) {
        here += direction * speed * Time::Delta();
        GetObject().SetLocalPosition(WithDepth(here));
        co_await NextFrame();
    }
    GetObject().SetLocalPosition(target);
    // Updated before the callback, so listeners already see the new cell.
    Position = next;
    OnMoveGridEnd(*this);
    co_await NextFrame();
}

Routine CharacterPieceBase::PlayMoving(Route route, bool isForceStop) {
    // An empty route skips straight to the event of the cell the piece stands on, and OnMoveEnd is
    // still called.
    for (const App::Vector2i cell : route) {
        co_await MovePosition(cell, m_MoveSpeed, 0);
    }
    GridPanel* panel = GetGridPanel();
    const Ref<GridEvent> event = panel ? panel->gridEvent() : nullptr;
    if (event && !MyBoard().IsEventEndRouteData(event->GridData().routeId)) {
        BoardScene().PushTask(isForceStop ? event->ExecuteTrap() : event->Execute());
    }
    co_await NextFrame();
    OnMoveEnd(*this, isForceStop);
    // Comes after OnMoveEnd, so a motion started in that callback is followed by Idle.
    MotionSet(MotionType::Idle);
}
