/*
 * Turns pointer events into taps, harvests, cursor drags, pans and zooms on the board.
 * OnPointerDown sorts a press by phase and notes which kind of tap is pending; a pan or a
 * two-finger drag cancels it, a long hold on a panel sends it early, and OnPointerClick carries
 * out what is left. m_findableButton, m_findableLayout and m_isHarvestDrag carry these decisions
 * from event to event, so a new press resets them before anything else. Balloons can be harvested
 * at the press, during a drag or at the click.
 */
#include "app/adverts/AdControlUtility.h"
#include "app/tutorial/TutorialManager.h"
#include "board/pieces/FriendPlayerPiece.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/camera/LandTaps.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/GameSugorokuPartController.h"
#include "data/defs/LayerDefs.h"
#include "data/user/OtherUserData.h"
#include "deco/DecoCursol.h"
#include "deco/DecoInfo.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "foundation/sound/SoundUtil.h"
#include "social/FriendAPI.h"

using GamePhase = GameSceneController::GamePhase;

namespace {

constexpr double HoldSeconds = 0.5;
/// By how much one notch of the wheel changes the view's size.
constexpr float WheelZoomFactor = 1.12f;
constexpr int DispStateWithoutPlates = 1;

// The board scene must exist here. CheckHold tests its flags first, so a frame without a pending
// tap does not get this far.
GamePhase CurrentPhase() {
    return GameSceneController::Instance()->currentPhase();
}

FieldMapController& Map() {
    return *FieldMapController::Instance();
}

// While this holds, HarvestShownBalloon does nothing, stations and shops are not muted, and
// ChooseTapped accepts reserved panels only.
bool IsChoosingRoute() {
    using State = GameSugorokuPartController::State;
    const auto& turn = GameSugorokuPartController::Instance();
    return turn && (turn->state() == State::SelectGrid || turn->state() == State::PlayerExtMove);
}

/// True when a ripe balloon showed there.
bool HarvestShownBalloon(Vec2 point) {
    // The map is asked last, so no hit test runs during a route choice or while the decorations
    // are hidden.
    return !IsChoosingRoute() && Map().IsDecoDisp() && Map().CheckHitHarvestBatchObject({point, 0});
}

void Harvest(DecoInfo& balloon) {
    balloon.Harvest(true, true, true);
}

/// Stations and shops do not open while their name plates are hidden.
bool IsMuted(const GridPanelButton& button) {
    using MasterData::GridType;
    const bool isShop = button.gridType() == GridType::Station || button.gridType() == GridType::Itemshop;
    return isShop && !IsChoosingRoute() && GameCameraControllerUtil::DecoDispState() == DispStateWithoutPlates;
}

void PlayAdvertAt(Vec2 point) {
    const int spot = Map().GetAd(point.x, point.y);
    // Spot 0 is valid; only a negative number means that no advert is there.
    if (spot < 0) return;
    SoundUtil::PlaySE("SE_sys_tap");
    AdControlUtility::Instance()->PlayAdsense(spot);
}

} // namespace

void GameCameraController::ResetTutorialMask(bool isEnabled) {
    m_isTutorialMaskEnable = isEnabled;
    // Both grants are withdrawn at the start and at the end of the mask, so none carries over into
    // the next use.
    m_isTutorialMaskTapOnce = false;
    m_isTutorialMaskDragEnable = false;
}

bool GameCameraController::IsMasked(bool isGranted) const {
    const auto& tutorial = TutorialManager::Instance();
    return m_isTutorialMaskEnable && !isGranted && tutorial && tutorial->IsNowEnableTutorial();
}

bool GameCameraController::CanDrag() const {
    // Drags need their own grant; the one for a single tap does not open them.
    return m_isDragEnable && !IsMasked(m_isTutorialMaskDragEnable);
}

void GameCameraController::ForgetPendingTap() {
    m_findableLayout = false;
    m_findableButton = false;
}

std::vector<BoxCollider2D*> GameCameraController::CollidersAt(Vec2 screenPoint) const {
    std::vector<BoxCollider2D*> colliders;
    const Ray ray = m_RouteCamera->ScreenToRay(screenPoint);
    for (const ColliderHit& hit : BoxCollider2D::RaycastAll(ray, LayerDefs::LayerMaskField())) {
        colliders.push_back(hit.collider);
    }
    return colliders;
}

template <class T>
Ref<T> GameCameraController::FirstAt(Vec2 screenPoint) const {
    const std::vector<BoxCollider2D*> colliders = CollidersAt(screenPoint);
    // Only the first hit counts: a T that lies behind another collider is not found.
    return colliders.empty() ? Ref<T>() : colliders.front()->GetObject().Get<T>();
}

void GameCameraController::OnPointerDown(PointerEvent& event) {
    // This comes before the early return, so a blocked press also drops what an earlier one left
    // pending.
    ForgetPendingTap();
    m_isHarvestDrag = false;
    if (!m_isDragEnable || IsMasked(m_isTutorialMaskTapOnce)) return;
    m_TapStartTime = Time::Now();
    m_BeginTapPosition = event.position;
    switch (CurrentPhase()) {
    case GamePhase::Deco:
        m_isLayoutDrag = static_cast<bool>(FirstAt<DecoCursol>(event.position));
        // Only bare land counts: a press on any field collider, the cursor included, leaves no
        // land tap pending.
        m_findableLayout = CollidersAt(event.position).empty();
        break;
    case GamePhase::OtherMap: PressOtherMap(event.position); break;
    case GamePhase::Sugoroku:
    // In the capture phase a press can still harvest, but CheckHold and OnPointerClick act on the
    // pending tap only in the sugoroku phase.
    case GamePhase::Capture: PressBoard(event.position); break;
    }
}

void GameCameraController::PressOtherMap(Vec2 point) {
    const auto visited = GameSceneController::Instance()->GetNowUserData();
    if (!visited) return;
    // If the visited player's harvest count is not above zero, the map is not asked at all and the
    // press stays a land tap. A press that harvests opens nothing.
    const bool hasHarvested = visited->LastHarvestCount() > 0 && Map().CheckHitHarvestBatchObject({point, 0});
    m_findableLayout = !hasHarvested;
}

void GameCameraController::PressBoard(Vec2 point) {
    m_PressedColliders.clear();
    for (BoxCollider2D* collider : CollidersAt(point)) {
        // Kept as references because a collider may be gone or switched off by the time of the
        // click; ChooseTappedAtPress checks each again.
        m_PressedColliders.emplace_back(collider);
    }
    m_findableButton = FirstAt<GridPanelButton>(point) || FirstAt<DecoInfo>(point) || FirstAt<FriendPlayerPiece>(point);
    // The order matters: a harvest cancels the tap, and an advert at the same point then makes it
    // pending again.
    if (HarvestShownBalloon(point)) m_findableButton = false;
    if (Map().GetAd(point.x, point.y) >= 0) m_findableButton = true;
}

void GameCameraController::OnDrag(PointerEvent& event) {
    if (!CanDrag()) return;
    const int fingers = Service<Input>().TouchCount();
    // With no finger, or with more than two, the drag does nothing.
    if (fingers == 2) {
        DragTwoFingers(event);
    } else if (fingers == 1 && m_isLayoutDrag) {
        Map().MoveDecoCursol({GetScreen2World(event.delta.x, event.delta.y), 0}, true);
    } else if (fingers == 1) {
        DragOneFinger(event);
    }
}

void GameCameraController::DragTwoFingers(const PointerEvent& event) {
    ForgetPendingTap();
    // The array has two slots, so other pointer ids must not index it.
    if (event.pointerId == 0 || event.pointerId == 1) {
        m_touchInformation[static_cast<size_t>(event.pointerId)] = {event.position, event.delta};
    }
    // Two moving fingers each send a notice, so every second notice makes one zoom step from both.
    if (++m_onDragCount < 2) return;
    m_onDragCount = 0;
    // A finger that rests gives no notices, so what it last reported is stale.
    for (const Touch& touch : Service<Input>().Touches()) {
        // Moving fingers keep what they reported; a resting one gets its present position and no
        // movement. If only one finger moves, the pan is therefore half its movement.
        if (touch.fingerId > 1 || touch.phase == TouchPhase::Moved) continue;
        m_touchInformation[static_cast<size_t>(touch.fingerId)] = {touch.position, Vec2(0)};
    }
    UpdateSwape();
}

void GameCameraController::DragOneFinger(const PointerEvent& event) {
    if (const auto balloon = FirstAt<DecoInfo>(event.position)) {
        Harvest(*balloon);
        m_isHarvestDrag = true;
    }
    if (HarvestShownBalloon(event.position)) m_isHarvestDrag = true;
    // One harvest stops the scrolling for the rest of the gesture; the next press or click clears
    // the flag.
    if (m_isHarvestDrag) return;
    MoveField(GetScreen2World(event.delta.x, event.delta.y));
    Map().MoveDecoCursol(Vec3(0), false);
    ForgetPendingTap();
    // MoveField knows no limits, so the view is pulled back here.
    FieldLimitAdjust();
}

/// The point under the mouse stays where it is.
void GameCameraController::OnWheel(PointerEvent& event) {
    if (!CanDrag()) return;
    const Vec2 fromCentre = event.position - Service<Screen>().Size() / 2.0f;
    const Vec2 before = GetScreen2World(fromCentre.x, fromCentre.y);
    // A wheel value of 1 takes size 5 to about 4.46, and -1 takes it to 5.6. At the end of the
    // range nothing changes, so the view must not shift either.
    if (!ZoomByPlayer(GetOrthographicSize() * std::pow(WheelZoomFactor, -event.wheel))) return;
    // The same pixels now span another distance. If a point was 1 unit right of the centre and the
    // size halves, the pixels span 0.5, so the field moves by -0.5 and the point is under the
    // mouse again, unless the limits pull the view back.
    MoveField(GetScreen2World(fromCentre.x, fromCentre.y) - before);
    FieldLimitAdjust();
}

void GameCameraController::OnPointerUp(PointerEvent&) {
    m_isLayoutDrag = false;
    // If the scene takes no touches at the release, a click that follows finds nothing to do.
    if (!GameSceneController::AcceptTouch()) ForgetPendingTap();
}

void GameCameraController::CheckHold() {
    if (!m_findableButton || m_isHarvestDrag || CurrentPhase() != GamePhase::Sugoroku) return;
    if (Time::Now() - m_TapStartTime <= HoldSeconds) return;
    // The lookup uses the place of the press in the present view. Without a panel there, the tap
    // stays pending for the click.
    if (const auto button = FirstAt<GridPanelButton>(m_BeginTapPosition)) {
        // Cleared before the send, so neither the next frame nor the release sends the same press
        // again.
        m_findableButton = false;
        SendPanelTap(button);
    }
}

void GameCameraController::SendPanelTap(const Ref<GridPanelButton>& button) const {
    if (IsMuted(*button)) return;
    // The time since the press goes along, so the receiver can tell a hold, which is over 0.5
    // seconds, from a short tap.
    const auto interval = static_cast<float>(Time::Now() - m_TapStartTime);
    // A button with a panel sends that panel as a selection; one without sends itself as a plain
    // tap.
    if (button->Panel()) {
        BoardMessage::ToController(&ISugorokuSelectGridHandler::OnSelectGrid, button->Panel(), interval);
    } else {
        BoardMessage::ToController(&ISugorokuTapGridHandler::OnTapGrid, button, interval);
    }
}

void GameCameraController::OnPointerClick(PointerEvent& event) {
    // The grant is read and used up in one step, so it covers one click even when no mask is in
    // force.
    if (IsMasked(std::exchange(m_isTutorialMaskTapOnce, false))) return;
    if (m_findableButton && CurrentPhase() == GamePhase::Sugoroku) ClickBoard(event.position);
    if (m_findableLayout) ClickLand(event.position);
    ForgetPendingTap();
    // ClickBoard reads this flag to avoid a second harvest, so it is cleared only now.
    m_isHarvestDrag = false;
}

/// The nearest to the finger; while a route is chosen, only of the lit panels.
Ref<Object> GameCameraController::ChooseTapped(const std::vector<BoxCollider2D*>& colliders, Vec2 screenPoint) const {
    const Vec2 finger = m_RouteCamera->ScreenToWorldPoint({screenPoint, 0});
    Ref<Object> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const BoxCollider2D* collider : colliders) {
        Object& object = collider->GetObject();
        const auto button = object.Get<GridPanelButton>();
        if (IsChoosingRoute() && !(button && button->isReserve())) continue;
        // Measured to the middle of the collider, which its offset may set apart from the object's
        // origin.
        const float distance = glm::distance(finger, Vec2(object.ToWorldPoint({collider->offset, 0})));
        // At equal distances the earlier collider stays chosen.
        if (distance >= nearestDistance) continue;
        nearest = &object;
        nearestDistance = distance;
    }
    return nearest;
}

// The view may have zoomed or scrolled by itself under a finger that did not move, as it does a moment after the
// panels of a choice light up: what the finger came down on then is what it meant.
Ref<Object> GameCameraController::ChooseTappedAtPress() const {
    std::vector<BoxCollider2D*> colliders;
    for (const Ref<BoxCollider2D>& collider : m_PressedColliders) {
        // Skips what has been destroyed, disabled or hidden since the press.
        if (collider && collider->IsEnabled() && collider->GetObject().IsActive()) colliders.push_back(&*collider);
    }
    return ChooseTapped(colliders, m_BeginTapPosition);
}

void GameCameraController::ClickBoard(Vec2 point) {
    const std::vector<BoxCollider2D*> colliders = CollidersAt(point);
    Ref<Object> tapped = ChooseTapped(colliders, point);
    if (!tapped) tapped = ChooseTappedAtPress();
    // An advert plays only if no collider is under the finger. During a route choice, a tap on a
    // panel that is not reserved finds a collider but chooses nothing, and ends at the next line.
    if (!tapped && colliders.empty()) return PlayAdvertAt(point);
    if (!tapped) return;
    if (const auto button = tapped->Get<GridPanelButton>()) {
        SendPanelTap(button);
    } else if (const auto piece = tapped->Get<FriendPlayerPiece>(); piece && piece->GetUserData()) {
        StartRoutine(FriendAPI::CallProfile(piece->GetUserData()->UserId));
    }
    // Tested apart from the chain above, so an object that is also a panel or a piece still gives
    // its balloon, unless this gesture has already harvested.
    if (const auto balloon = tapped->Get<DecoInfo>(); balloon && !m_isHarvestDrag) Harvest(*balloon);
}

void GameCameraController::ClickLand(Vec2 point) {
    if (CurrentPhase() == GamePhase::OtherMap) {
        LandTaps::OpenVisitedDecoration(point);
    } else if (Map().IsActivateDecoCursol()) {
        // The cursor is placed in the map's own space. The field moves under cameras that stand
        // still, so a world point alone would be off by the present scroll.
        const Vec3 inField = Map().GetObject().ToLocalPoint(m_RouteCamera->ScreenToWorldPoint({point, 0}));
        Map().DecoCursolPosSet({inField.x, inField.y, 0}, true);
    } else {
        LandTaps::OpenLayoutMenu(point);
        StartRoutine(LandTaps::OfferLeveling(point));
    }
}
