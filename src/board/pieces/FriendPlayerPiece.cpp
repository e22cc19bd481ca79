/*
 * Walks another player's piece along a planned route and slides it aside when it shares the
 * player's cell. A target cell is stored ahead of the turn and used up when the route is planned.
 * The walk reports its route to the turn's meeting records before the first step, then asks those
 * records after each step whether it has to wait. One handle carries the slides, so a running
 * slide is stopped before another one or a walk begins.
 */
#include "board/pieces/FriendPlayerPiece.h"

#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/grid/GridEvent.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "outfits/AvatarCordeSelector.h"

DESCRIBE(FriendPlayerPiece, AvatarPiece) {}

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float SlideRate = 12;
constexpr float SetOffSeconds = 0.4f;
/// Keeps the friends on one cell apart in depth.
constexpr float DepthPerSerial = 0.1f;
constexpr int SearchDepth = 30;
constexpr int PreferredDistance = 10;

} // namespace

void FriendPlayerPiece::Initialize(const GridPanel& panel) {
    CharacterType = Type::Friend;
    AvatarPiece::Initialize(panel);
    // A piece set down on the player's cell has to stand aside at once, without a move before it.
    OnFriendMoveEnd();
}

void FriendPlayerPiece::SetUserData(std::shared_ptr<UserBoardFriendData> record) {
    m_userData = std::move(record);
    // Serial 0 gives a depth of 0.1 and serial 3 gives 0.4, so pieces with different serials never
    // share a depth. The record must not be null, since it is read right here.
    m_Body->SetLocalPosition({0, 0, static_cast<float>(m_userData->Serial + 1) * DepthPerSerial});
    cordeSelector()->Initialize(m_userData->Wears.PartsList(), m_userData->Wears.PartsList());
}

void FriendPlayerPiece::OnFriendMove() {
    // Taking the target also resets it, so a cell given for one turn is not headed for again in
    // the next.
    Route route = PlanRoute(std::exchange(m_NextDirection, App::NoCell));
    const bool stays = route.empty();
    // A piece that stays still gets a route of one cell, its own, together with the flag that
    // makes PlayMoving skip the steps.
    GoToRoute(stays ? Route{Position} : std::move(route), stays);
}

void FriendPlayerPiece::OnFriendMoveEnd() {
    if (!MyPiece() || MyPiece()->Position != Position) return;
    m_Slide.Stop();
    m_Slide = StartRoutine(DisplaceFriendLocalPosition());
}

Routine FriendPlayerPiece::PlayMoving(Route route, bool isForceStop) {
    m_userData->IsPassedInTurn = false;
    // The player's walk looks for crossings only after its own set-off pause, so this route has to
    // be reported before the pause here.
    Turn().Meetings().ReportFriendRoute(m_userData->Serial, m_userData->UserId, route, Position);
    co_await Seconds(SetOffSeconds);
    // A slide left running would go on writing the local position during the walk.
    m_Slide.Stop();
    if (isForceStop) {
        m_Slide = StartRoutine(ResetFriendLocalPosition());
    } else {
        for (int step = 0; std::cmp_less(step, route.size()); ++step) {
            co_await MovePosition(route[step], m_MoveSpeed, 0);
            co_await HoldForMeeting(step);
        }
        if (const auto event = GetGridPanel()->gridEvent()) BoardScene().PushTask(event->ExecuteNPC(this));
    }
    co_await NextFrame();
    m_userData->Position = Position;
    OnMoveEnd(*this, isForceStop);
    MotionSet(MotionType::Idle);
}

CharacterPieceBase::Route FriendPlayerPiece::PlanRoute(App::Vector2i target) const {
    if (target == Position || !PanelAt(target)) return {};
    const auto walks = Field().CheckRouteData(Position.x, Position.y, SearchDepth, GridPanel::ReserveTypes::NPC);
    int distance = 0;
    const Grid::RouteNode end =
        walks ? walks->FindTargetPanelRoute(PanelAt(target), PreferredDistance, distance) : nullptr;
    if (!end) return {};

    // The route is cut behind the first cell that holds the rival or forces a stop, and that cell
    // itself is kept: with a stop on C, the cells A, B, C, D become A, B, C. Each cell of the
    // route must have a panel.
    Route route = end->Cells();
    const auto stop = std::ranges::find_if(route, [](App::Vector2i cell) {
        return RosamelController::Instance()->IsOnRosamel(PanelAt(cell), true) || PanelAt(cell)->IsForceStop();
    });
    if (stop != route.end()) route.erase(stop + 1, route.end());
    return route;
}

Routine FriendPlayerPiece::HoldForMeeting(int step) {
    // The condition is asked anew while waiting. The player's walk releases it by clearing the
    // force-stop states, which it also does when it ends early.
    const auto isHeld = [step] {
        return Turn().Meetings().IsMapCharacterMeeting(step) || Turn().Meetings().IsRosamelMeeting(step);
    };
    if (isHeld()) MotionSet(MotionType::Idle);
    co_await While(isHeld);
}

// The shift is measured from the cell's standing point, so that a piece never drifts.
Routine FriendPlayerPiece::DisplaceFriendLocalPosition() {
    return SlideTo(StandingPoint(Position) + Vec3(MOVEMENT_X, MOVEMENT_Y, MOVEMENT_Z));
}

Routine FriendPlayerPiece::ResetFriendLocalPosition() {
    return SlideTo(StandingPoint(Position));
}

Routine FriendPlayerPiece::SlideTo(Vec3 point) {
    // Each frame covers a share of the distance that is left: at 60 frames a second that is 12 /
    // 60, or a fifth. This only approaches the point, so the last line sets it exactly. Depth is
    // not eased but takes its final value in the first frame.
    for (float left = SlideSeconds; left > 0; left -= Time::Delta()) {
        const Vec2 nearer = Lerp(Vec2(GetObject().LocalPosition()), Vec2(point), Time::Delta() * SlideRate);
        GetObject().SetLocalPosition(Vec3(nearer, point.z));
        co_await NextFrame();
    }
    GetObject().SetLocalPosition(point);
}
