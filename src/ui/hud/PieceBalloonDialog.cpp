#include "ui/hud/PieceBalloonDialog.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/turn/hud/GameMenuController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/effects/EffectManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float ImpactSeconds = 3;

/// On the screen, how far a balloon must come down to stay under the counters of the board's top bar above it: a
/// decoration harvested just under them would have its gain rise over the happy points or the coins.
float DropBelowTheHeader(const Rect& balloon) {
    const auto& hud = GameMenuController::Instance();
    if (!hud) return 0;
    float drop = 0;
    for (const Rect& part : hud->HeaderTopRow()) {
        const bool isAbove = part.Max().x > balloon.Min().x && part.Min().x < balloon.Max().x;
        if (isAbove && balloon.Max().y > part.Min().y) drop = std::max(drop, balloon.Max().y - part.Min().y);
    }
    return drop;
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
        const float drop = DropBelowTheHeader(ScreenRect(*balloon));
        if (drop > 0) PlaceAt(*camera, point - Vec3(0, drop, 0));
    }

    const auto& view = GameCameraController::Instance();
    if (!m_ParticleObject || !view) return;
    const Vec3 fromCentre = point - camera->WorldToScreen(camera->GetObject().WorldPosition());
    m_ParticleObject->SetWorldPosition({view->GetScreen2World(fromCentre.x, fromCentre.y), 0});
}
