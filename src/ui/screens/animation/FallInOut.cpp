/*
 * Slides an object between its own height and the top of the board's view at an even speed. An
 * Initialize call sets the path and puts the object at its start; Update then counts the time
 * down, unless paused until MoveStart.
 */
#include "ui/screens/animation/FallInOut.h"

#include "board/scene/camera/GameCameraController.h"
#include "engine/scene/Describe.h"
#include "foundation/iPhoneScreen.h"

DESCRIBE(FallInOut, Component) {}

namespace {

/// From the centre of the board's view to its top edge, in world units.
float TopHeight() {
    const auto& camera = GameCameraController::Instance();
    if (!camera) return 0;
    const float pixels = iPhoneScreen::CurrentScreenSizeY() / 2.0f * camera->GetObject().LocalScale().y;
    return camera->GetScreen2World(0, pixels).y;
}

} // namespace

void FallInOut::InitializeIn(float totalTime, bool pause) {
    // The present height becomes the goal, so the object must stand at its resting place when this
    // is called.
    Prepare(Phase::In, TopHeight(), GetObject().LocalPosition().y, totalTime, pause);
    GetObject().SetActive(!pause);
}

void FallInOut::InitializeOut(float totalTime, bool pause) {
    Prepare(Phase::Out, GetObject().LocalPosition().y, TopHeight(), totalTime, pause);
    GetObject().SetActive(true);
}

void FallInOut::MoveStart() {
    if (m_Phase == Phase::In) GetObject().SetActive(true);
    m_Pause = false;
}

void FallInOut::Update() {
    if (m_Pause || m_Phase == Phase::Idle) return;
    m_Time = std::max(m_Time - Time::Delta(), 0.0f);
    // With a quarter of the time left, the object is a quarter of the path from its end. Testing
    // the time first also avoids dividing by a total of 0.
    SetHeight(m_Time > 0 ? Lerp(m_EndY, m_StartY, m_Time / m_TotalTime) : m_EndY);
    if (m_Time > 0) return;

    m_Pause = true;
    // Only a fall out hides the object at its end.
    if (std::exchange(m_Phase, Phase::Idle) == Phase::Out) GetObject().SetActive(false);
}

void FallInOut::Prepare(Phase phase, float startY, float endY, float totalTime, bool pause) {
    m_Phase = phase;
    m_StartY = startY;
    m_EndY = endY;
    m_Time = m_TotalTime = totalTime;
    m_Pause = pause;
    SetHeight(startY);
}

void FallInOut::SetHeight(float y) {
    const Vec3 position = GetObject().LocalPosition();
    GetObject().SetLocalPosition({position.x, y, position.z});
}
