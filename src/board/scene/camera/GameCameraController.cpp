/*
 * Moves and zooms the board's view by shifting the field and the 3D map against the wanted centre
 * and giving both cameras one size. Player zooms, timed zooms and the opening size all go through
 * SetOrthographicSize, which refits the touch area and clamps the view to the map. Update advances
 * a running scroll, then a running zoom, and last looks for a held finger. SetCameraPosition
 * applies no limit, so a move that needs one is followed by FieldLimitAdjust.
 */
#include "board/scene/camera/GameCameraController.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "foundation/capture/ScreenCaptureAndRenderCamera.h"

DESCRIBE(GameCameraController, Component) {
    FIELD(m_RouteCamera);
    FIELD(m_MapCamera);
    FIELD(m_Field);
    FIELD(m_3DMap);
    FIELD(m_InputArea);
}

namespace {

/// How much of the map picture's width and height the view may travel each way from the centre.
const Vec2 TravelShare{0.5f, std::atan(0.215f)};
constexpr float SizeTolerance = 1e-6f;

Vec2 ScreenSize() {
    return Service<Screen>().Size();
}

Vec2 ViewSizeOf(const Camera& camera) {
    // The size is half the height: size 5 at an aspect of 0.5 gives a view 5 wide and 10 high.
    return 2 * camera.orthographicSize * Vec2(camera.Aspect(), 1);
}

} // namespace

float GameCameraController::Progress::Advance() {
    elapsed += Time::Delta();
    // A duration of 0 ends at the first call and returns 1, without a division by zero.
    isRunning = elapsed < duration;
    return isRunning ? elapsed / duration : 1;
}

void GameCameraController::OnAwake() {
    m_InputArea->SetEnabled(false);
    const bool isVisit = GameSceneController::isExist() && !GameSceneController::Instance()->IsNowMyMap();
    // A visit opens at the widest view, and that also becomes the size to which ResetZoomToSaved
    // returns.
    m_savedZoom = isVisit ? ZoomSizeMax : GetOrthographicSize();
    SetOrthographicSize(m_savedZoom);
}

void GameCameraController::Initialize() {
    m_InputArea->SetEnabled(true);
    const auto capture = m_RouteCamera->GetObject().Get<ScreenCaptureAndRenderCamera>();
    const auto& hud = GameMenuController::Instance();
    if (capture && hud) capture->SetRawImage(hud->FullScreenImage());
    const auto& tutorial = TutorialManager::Instance();
    // The mask starts switched on. If there is no tutorial manager it stays so, but IsMasked then
    // blocks nothing.
    if (tutorial && !tutorial->IsNowEnableTutorial()) m_isTutorialMaskEnable = false;
}

void GameCameraController::Update() {
    // A scroll ignores the limits, but a zoom in the same frame clamps the position that the
    // scroll has just set.
    if (m_Scroll.isRunning) UpdateScroll();
    if (m_Zoom.isRunning) UpdateZoom();
    FitInputArea(); // The window may have changed its shape.
    CheckHold();
}

float GameCameraController::GetOrthographicSize() const {
    return m_RouteCamera->orthographicSize;
}

void GameCameraController::SetOrthographicSize(float size) {
    m_RouteCamera->orthographicSize = size;
    m_MapCamera->orthographicSize = size;
    FitInputArea();
    // A larger view has less room to travel, so zooming out near an edge must pull the centre
    // back. Both sizes are set by then, as the limit depends on them.
    FieldLimitAdjust();
}

void GameCameraController::ZoomToTarget(float zoomsize, float time) {
    m_Zoom = {.isRunning = true, .duration = time};
    m_targetZoom = zoomsize;
}

/// Each frame eases on from the size of the frame before.
void GameCameraController::UpdateZoom() {
    const float share = glm::smoothstep(0.0f, 1.0f, m_Zoom.Advance());
    // The share applies to the gap that is left, not to the whole way: with half the gap closed, a
    // share of 0.5 leaves a quarter. The last share is 1, which lands exactly on the target.
    SetOrthographicSize(std::lerp(GetOrthographicSize(), m_targetZoom, share));
}

bool GameCameraController::ZoomByPlayer(float size) {
    size = std::clamp(size, ZoomSizeMin, ZoomSizeMax);
    // A timed zoom is not disturbed. At size 20 a further zoom out is clamped to 20 again and
    // returns false, which tells the caller not to pan either.
    if (m_Zoom.isRunning || std::abs(size - m_savedZoom) <= SizeTolerance) return false;
    m_savedZoom = size;
    SetOrthographicSize(size);
    return true;
}

void GameCameraController::UpdateSwape() {
    const auto& [first, second] = m_touchInformation;
    const float distance = glm::distance(first.position, second.position);
    const float distanceBefore = glm::distance(first.position - first.delta, second.position - second.delta);
    // A zero distance would divide by zero or ask for a size of 0.
    if (distance <= 0 || distanceBefore <= 0) return;
    // The mean of both movements: fingers that part evenly cancel out and do not pan.
    const Vec2 movement = (first.delta + second.delta) / 2.0f;
    const Vec2 pan = GetScreen2World(movement.x, movement.y);
    // Fingers that go from 100 to 200 pixels apart halve the size, say from 6 to 3.
    if (ZoomByPlayer(GetOrthographicSize() * distanceBefore / distance)) MoveField(pan);
}

Vec2 GameCameraController::ViewCentre() const {
    return -Vec2(m_Field->LocalPosition());
}

void GameCameraController::SetCameraPosition(float x, float y, float) {
    m_Field->SetLocalPosition({-x, -y, 0});
    m_3DMap->SetLocalPosition({-x, -y, 0});
}

void GameCameraController::MoveField(Vec2 offset) {
    // The field follows the offset, so the centre goes the other way: from centre (3, 0), an
    // offset of (1, 0) leads to (2, 0).
    const Vec2 centre = ViewCentre() - offset;
    SetCameraPosition(centre.x, centre.y, 0);
}

void GameCameraController::GotoTarget(float x, float y, float, float time) {
    m_Scroll = {.isRunning = true, .duration = time};
    // The start is kept, so the scroll runs evenly from there. Whatever else moves the view
    // meanwhile is overwritten at the next step.
    m_targetBasePosition = ViewCentre();
    m_TargetPosition = {x, y};
}

void GameCameraController::UpdateScroll() {
    const Vec2 centre = Lerp(m_targetBasePosition, m_TargetPosition, m_Scroll.Advance());
    SetCameraPosition(centre.x, centre.y, 0);
}

void GameCameraController::FieldLimitAdjust() {
    const auto& map = FieldMapController::Instance();
    if (!map) return;
    // Along an axis on which the view exceeds the map, the map stays centred.
    const Vec2 limit = glm::max((map->FieldImageSize() - ViewSize() / 2.0f) * TravelShare, Vec2(0));
    // With a field image 30 wide and a view 10 wide, the centre may go (30 - 5) * 0.5 = 12.5 units
    // to either side.
    const Vec2 centre = glm::clamp(ViewCentre(), -limit, limit);
    SetCameraPosition(centre.x, centre.y, 0);
}

Vec2 GameCameraController::ViewSize() const {
    return ViewSizeOf(*m_RouteCamera);
}

void GameCameraController::FitInputArea() {
    m_InputArea->size = ViewSize();
}

Vec2 GameCameraController::GetScreen2World(float x, float y) const {
    return Vec2(x, y) / ScreenSize() * ViewSize();
}

Vec2 GameCameraController::GetScreen2WorldMapCamera(float x, float y) const {
    return Vec2(x, y) / ScreenSize() * ViewSizeOf(*m_MapCamera);
}

Vec2 GameCameraController::GetWorld2Screen(float x, float y) const {
    // The input is relative to the middle of the view: (0, 0) gives the middle of the screen.
    return (Vec2(x, y) / ViewSize() + 0.5f) * ScreenSize();
}

void GameCameraController::RequestRenderCaptureScreen(int sampleCount) {
    if (const auto capture = m_RouteCamera->GetObject().Get<ScreenCaptureAndRenderCamera>()) {
        capture->SetEnabled(true);
        capture->OnCaptureScreen(sampleCount);
    }
}

void GameCameraController::ResetCaptureScreen() {
    if (const auto capture = m_RouteCamera->GetObject().Get<ScreenCaptureAndRenderCamera>()) {
        capture->SetEnabled(false);
        capture->OnRenderScreen();
    }
}
