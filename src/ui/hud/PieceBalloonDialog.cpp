#include "ui/hud/PieceBalloonDialog.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clearance.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/effects/EffectManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float ImpactSeconds = 3;

/// The room, in pixels, that a balloon keeps from a part of the HUD that it moved away from: more than it swells by
/// as it pops up.
constexpr float HudClearance = 14;

/// On the screen, the shortest move that takes a balloon off the parts of the HUD around it, the counters and the
/// bars, the side buttons, the tab bar and the action buttons: a gain rises from where it was made, over the board.
/// None where nothing is in the way, or where nothing near is free of them.
Vec2 MoveClearOfTheHud(const Rect& balloon) {
    const auto& hud = GameMenuController::Instance();
    if (!hud) return Vec2(0);
    const Rect screen = Rect::FromCorners(Vec2(0), Service<Screen>().Size());
    const Rect around = Rect::FromCorners(balloon.Min() - balloon.Size(), balloon.Max() + balloon.Size());
    const Rect within = around.Intersection(screen);
    return NearestClearMove(balloon, hud->HudParts(within), within, HudClearance).value_or(Vec2(0));
}

} // namespace

DESCRIBE(PieceBalloonDialog, MenuDialogBaseEx) {
    FIELD(m_ValueText);
    FIELD(m_UpArrowObject);
    FIELD(m_DownArrowObject);
}

void PieceBalloonDialog::Aim(std::function<Vec3()> target, int value) {
    m_TargetPos2DCallback = std::move(target);
    m_UpArrowObject->SetActive(value >= 0);
    m_DownArrowObject->SetActive(value < 0);
}

Routine PieceBalloonDialog::Play(std::string impact, std::string animation) {
    m_DialogAnimator->GetObject().SetActive(true);
    if (const auto effect = FindTemplate(impact))
        m_ParticleObject = EffectManager::Instance()->Create(effect, ImpactSeconds, false);
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, animation);

    m_DialogAnimator->GetObject().SetActive(false);
    CloseSelf();
}

void PieceBalloonDialog::PlaceAt(const Camera& camera, Vec3 screenPoint) {
    GetObject().SetWorldPosition({Vec2(camera.ScreenToWorldPoint(screenPoint)), GetObject().WorldPosition().z});
}

void PieceBalloonDialog::UpdateDispPos() {
    const auto camera = MenuDialogManager::Instance()->GetDialogCamera();
    if (!m_TargetPos2DCallback || !camera) return;
    const Vec3 point = m_TargetPos2DCallback();
    PlaceAt(*camera, point);
    if (const auto balloon = m_DialogAnimator->GetObject().FindChild("Balloon")) {
        const Vec2 move = MoveClearOfTheHud(ScreenRectAtRest(*balloon));
        if (move != Vec2(0)) PlaceAt(*camera, point + Vec3(move, 0));
    }

    const auto& view = GameCameraController::Instance();
    if (!m_ParticleObject || !view) return;
    const Vec3 fromCentre = point - camera->WorldToScreen(camera->GetObject().WorldPosition());
    m_ParticleObject->SetWorldPosition({view->GetScreen2World(fromCentre.x, fromCentre.y), 0});
}
