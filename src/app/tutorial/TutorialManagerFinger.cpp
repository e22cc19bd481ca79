/*
 * Puts a pointing finger on the talk canvas for one tutorial step and keeps the hole of the tap
 * mask under it until the awaited action comes. CreateFinger stores the step's end timing in
 * m_nowWaitTap and builds the finger; WaitForAction then loops once a frame until that member
 * reads NotWorked. Cells of the board are placed through the map and the game camera, other
 * targets through the objects named in the step's data. The hole copies the finger's local
 * position, so the finger has to be placed first.
 */
#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialTapMaskManager.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardMessages.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "data/master/MasterDataManager.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuSysManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

using TutorialDefs::TapAreaSize;
using TutorialDefs::TapIconType;
using TutorialDefs::TapTiming;

/// The target is a cell of the board, which the board's own camera shows.
constexpr std::string_view BoardCellCamera = "Route Camera";

// Asking isExist first keeps this from reaching for the menu system where there is none; callers
// must be ready for null.
Ref<TutorialTapMaskManager> LiveMask() {
    return MenuSysManager::isExist() ? MenuSysManager::Instance()->GetTutorialTapMask() : nullptr;
}

bool IsBoardCell(const MasterData::MasterTutorialTapData& target) {
    return target.TargetCameraName == BoardCellCamera;
}

// Degrees about z, with the picture pointing up at 0 and turning counterclockwise: 90 points left,
// 270 right. A value outside the four cases also points up.
float FingerTurn(TapIconType direction) {
    switch (direction) {
    case TapIconType::FingerUp: return 0;
    case TapIconType::FingerLeft: return 90;
    case TapIconType::FingerDown: return 180;
    case TapIconType::FingerRight: return 270;
    }
    return 0;
}

} // namespace

Routine TutorialManager::CreateFinger(int tapDataId) {
    if (!m_FingerPrefab) co_return;
    const auto& talk = TalkCharacterManager::Instance();
    if (!talk->HaveDummyDialog) {
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::TalkCharacterDummy, {}, {}, false);
        talk->HaveDummyDialog = true;
    }
    // An unknown id returns before anything of the present step is touched: the old finger and the
    // awaited timing both stay.
    const Target* target = Master().GetMasterTutorialTapData(tapDataId);
    if (!target) co_return;

    // The old finger must go before m_FingerInstance is overwritten, as DestroyFinger reaches it
    // only through that member.
    DestroyFinger();
    // Set ahead of the camera and canvas checks, so the step is awaited even when no finger can be
    // built. WaitForAction then gives up with false if a mask is there.
    m_nowWaitTap = target->EndTiming;
    const auto dialogCamera = MenuDialogManager::Instance()->GetDialogCamera();
    const auto canvas = talk->CanvasUICharacter();
    if (!dialogCamera || !canvas) co_return;

    m_FingerInstance = MenuUtility::CreateObject(m_FingerPrefab, canvas->GetObject());
    m_FingerInstance->SetAsLastSibling();
    // This also moves the hole and shows the mask, so touches are already being blocked from here
    // on.
    UpdateFingerPosition(target, dialogCamera);
    ShowFingerWhenTargetWakes(*target);
    // A cell shifts on the screen as the board's camera moves, so WaitForAction has to place the
    // finger anew in each frame.
    if (IsBoardCell(*target)) m_updateFingerPos = true;
    m_FingerInstance->SetLocalEulerAngles({0, 0, FingerTurn(target->TapIconType)});

    if (IsBoardCell(*target) && target->EndTiming == TapTiming::SelectGrid) {
        const App::Vector2i cell{target->TargetGridX, target->TargetGridY};
        BoardMessage::ToController(&ISugorokuLightOffGridForTutorial::OnLightOffGridForTutorial, cell);
    }
    co_await NextFrame();
}

// Clearing the reference matters as much as destroying the object: the other methods take null to
// mean that there is no finger. Calling this without a finger does nothing.
void TutorialManager::DestroyFinger() {
    if (m_FingerInstance) m_FingerInstance->Destroy();
    m_FingerInstance = nullptr;
}

void TutorialManager::UpdateFingerPosition(const Target* tapData, const Ref<Camera>& /*dialogCamera*/) {
    if (!tapData || !m_FingerInstance) return;
    if (IsBoardCell(*tapData)) {
        PointFingerAtCell(*tapData);
    } else {
        PointFingerAtObject(*tapData);
    }
    // Runs even when the target could not be located; the hole then goes to wherever the finger
    // still is.
    MoveHoleToFinger();
}

// The finger lies on the talk canvas, at the point of the screen where the target shows.
void TutorialManager::PointFingerAtScreen(Vec2 screenPoint) {
    // The finger's local position is relative to its parent, so the screen point is converted into
    // the parent's frame. If that fails, the finger stays where it was.
    const Ref<Object> canvas = m_FingerInstance->Parent();
    const auto local = canvas ? ScreenToLocal(*canvas, screenPoint) : std::nullopt;
    if (local) m_FingerInstance->SetLocalPosition({local->x, local->y, 0});
}

void TutorialManager::PointFingerAtCell(const Target& target) {
    const auto& map = FieldMapController::Instance();
    const auto& camera = GameCameraController::Instance();
    if (!map || !camera) return;
    // The centre is relative to the map object, whose world position is added before the camera
    // projects it. A centre of (3, 2) on a map at (10, 0) gives (13, 2).
    const Vec2 centre = map->GetWorldPosition(target.TargetGridX, target.TargetGridY, 0);
    const Vec3 world = Vec3(centre, 0) + map->GetObject().WorldPosition();
    PointFingerAtScreen(camera->GetWorld2Screen(world.x, world.y));
}

void TutorialManager::PointFingerAtObject(const Target& target) {
    const Ref<Object> object = FindObject(target.TargetObjectName);
    const Ref<Object> cameraObject = FindObject(target.TargetCameraName);
    const auto camera = cameraObject ? cameraObject->Get<Camera>() : Ref<Camera>();
    // Both names must resolve, even for a control on a canvas, whose point is worked out without
    // the camera.
    if (!object || !camera) return;
    // A control is pointed at in its middle, wherever its pivot lies.
    const bool isOnCanvas = static_cast<bool>(object->Get<RectTransform>());
    const Vec2 screenPoint =
        isOnCanvas ? ScreenRect(*object).Center() : Vec2(camera->WorldToScreen(object->WorldPosition()));
    PointFingerAtScreen(screenPoint);
}

// A button that wakes later, as a window's OK once its count and its talk are over, is pointed at once it wakes: a
// finger on a greyed button would ask for a tap that does nothing.
void TutorialManager::ShowFingerWhenTargetWakes(const Target& target) {
    // A cell has no object to look up, so it yields no control, and a target without a control has
    // its finger shown at once.
    const Ref<Object> object = IsBoardCell(target) ? Ref<Object>() : FindObject(target.TargetObjectName);
    const auto control = object ? object->Get<Control>() : Ref<Control>();
    m_FingerInstance->SetActive(!control || control->IsInteractable());
}

// The finger's canvas and the system canvas share one frame, so the hole lands under the finger.
void TutorialManager::MoveHoleToFinger() const {
    const auto mask = LiveMask();
    if (!mask || !m_FingerInstance) return;
    const Vec3 position = m_FingerInstance->LocalPosition();
    // Only x and y are handed over, so the hole keeps its own depth. The call also shows a hidden
    // mask.
    mask->SetMaskToPosition(position.x, position.y);
}

// True when the awaited action came; false when another run took the step over or the finger vanished.
RoutineOf<bool> TutorialManager::WaitForAction(const Target* target, int playID) {
    const auto dialogCamera = MenuDialogManager::Instance()->GetDialogCamera();
    while (true) {
        // Tested before the takeover, so a step whose action has come counts as done even if
        // another run starts in the same frame. The hole is then moved away and the dragging that
        // TapLayoutBuild allows is switched off.
        if (m_nowWaitTap == TapTiming::NotWorked) {
            if (const auto mask = LiveMask()) mask->DisableTapAll();
            if (const auto& camera = GameCameraController::Instance()) camera->SetTutorialMaskDragEnable(false);
            co_return true;
        }
        if (IsStepTakenOver(playID)) co_return false;
        if (m_updateFingerPos) UpdateFingerPosition(target, dialogCamera);
        if (target && m_FingerInstance) ShowFingerWhenTargetWakes(*target);
        if (const auto mask = LiveMask()) {
            // A missing finger ends the wait only while there is a mask; without one the loop goes
            // on waiting for the action.
            if (!m_FingerInstance) {
                Log(LogLevel::Warning, fmt::format("FingerInstance disappeared!!. Playid : {}", playID));
                co_return false;
            }
            MoveHoleToFinger();
            // Must follow MoveHoleToFinger: the header, footer, central and reward shapes set a
            // position of their own, which the finger's would otherwise overwrite.
            FitHole(target);
            if (const auto& camera = GameCameraController::Instance()) camera->SetTutorialMaskTapOnce(true);
        }
        if (target && target->EndTiming == TapTiming::TapLayoutBuild) {
            if (const auto& camera = GameCameraController::Instance()) camera->SetTutorialMaskDragEnable(true);
        }
        co_await NextFrame();
    }
}

// A control on a canvas takes the touch all over; a cell of the board only where the finger points.
void TutorialManager::FitNormalHole(TutorialTapMaskManager& mask, const Target& target) {
    const Ref<Object> control = IsBoardCell(target) ? Ref<Object>() : FindObject(target.TargetObjectName);
    if (control && control->Get<RectTransform>()) {
        mask.EnableNormalTapOver(ScreenRect(*control));
    } else {
        mask.EnableNormalTap();
    }
}

// None leaves the hole's shape as it was, and Normal changes its size but not its place, so it
// stays under the finger. Without a target nothing is fitted.
void TutorialManager::FitHole(const Target* target) const {
    const auto mask = LiveMask();
    if (!mask || !target) return;
    switch (target->TapAreaSize) {
    case TapAreaSize::None: break;
    case TapAreaSize::Normal: FitNormalHole(*mask, *target); break;
    case TapAreaSize::Header: mask->EnableHeaderTap(); break;
    case TapAreaSize::Footer: mask->EnableFooterTap(); break;
    case TapAreaSize::Central: mask->EnableCentralTap(); break;
    case TapAreaSize::Reward: mask->EnableRewardTap(); break;
    }
}
