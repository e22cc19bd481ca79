/*
 * Keeps a mark at a friend's piece by asking the creator's callbacks for the position, the removal
 * and the camera size. Open starts the routine that creates the mark and lets Update work; each
 * update then checks removal first, visibility second, and moves and scales the mark last. Once
 * m_IsRemain has turned false nothing sets it back, so the mark is no longer moved or scaled.
 */
#include "social/FriendPosDisplay.h"

#include "board/scene/GameSceneController.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/DebugCommon.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(FriendPosDisplay, Component) {
    FIELD(m_FriendMark);
    FIELD(m_FriendPosDisplayRoot);
    FIELD(m_HeadUpRoot);
}

namespace {

/// What a camera of no size gives, instead of a division by zero.
constexpr float LargestScale = 999.99994f;

} // namespace

float FriendPosDisplay::ScaleFor(float size) {
    // The scale is the reciprocal of the size: 0.5 gives 2, and 0.25 gives 4.
    return size == 0 ? LargestScale : 1 / size;
}

void FriendPosDisplay::Open() {
    m_IsOpen = true;
    StartRoutine(Flow());
}

Routine FriendPosDisplay::Flow() {
    m_FriendMarkCache = MenuUtility::CreateObject(m_FriendMark, m_HeadUpRoot);
    DebugCommon::Log("FriendMark Created!!  ID: " + UserID);
    // Has to come before Place, which calls TargetPos2DCallback untested; an empty std::function
    // would throw there.
    CheckRemove();
    if (m_IsRemain) Place();
    co_await NextFrame();
}

void FriendPosDisplay::Update() {
    if (!m_IsOpen) return;
    CheckRemove();
    if (!m_IsRemain || !UpdateVisibility()) return;
    Place();
    Rescale();
}

void FriendPosDisplay::CheckRemove() {
    if (!TargetPos2DCallback) {
        // Logged only on the change, because Update comes through here again on later frames.
        if (m_IsRemain) DebugCommon::Log("not registed callback!");
        m_IsRemain = false;
    } else if (TargetRemoveCallback && TargetRemoveCallback(UserID)) {
        if (m_IsRemain) DebugCommon::Log("Remove Target!");
        m_IsRemain = false;
    }
}

// Decorating, visiting and taking a snapshot hide the marks.
bool FriendPosDisplay::UpdateVisibility() {
    const auto& board = GameSceneController::Instance();
    const bool isTurnPhase = board && board->currentPhase() == GameSceneController::GamePhase::Sugoroku;
    if (m_FriendMarkCache && m_FriendMarkCache->IsActiveSelf() != isTurnPhase)
        m_FriendMarkCache->SetActive(isTurnPhase);
    return isTurnPhase;
}

void FriendPosDisplay::Place() {
    const Ref<Object> parent = GetObject().Parent();
    if (!parent) return;
    // When the screen point has no local counterpart, the mark keeps its last position.
    if (const auto place = ScreenToLocal(*parent, Vec2(TargetPos2DCallback(UserID)))) {
        GetObject().SetLocalPosition({*place, 0});
    }
}

void FriendPosDisplay::Rescale() {
    if (!MapCameraSizeCallBack) return;
    const float scale = ScaleFor(MapCameraSizeCallBack());
    m_FriendPosDisplayRoot->SetLocalScale({scale, scale, m_FriendPosDisplayRoot->LocalScale().z});
}
