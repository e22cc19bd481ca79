#include "ui/hud/PieceBalloonDialog.h"

#include "board/scene/camera/GameCameraController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/effects/EffectManager.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float ImpactSeconds = 3;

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

void PieceBalloonDialog::UpdateDispPos() {
    const auto camera = MenuDialogManager::Instance()->GetDialogCamera();
    if (!m_TargetPos2DCallback || !camera) return;
    const Vec3 point = m_TargetPos2DCallback();
    GetObject().SetWorldPosition({Vec2(camera->ScreenToWorldPoint(point)), GetObject().WorldPosition().z});

    const auto& view = GameCameraController::Instance();
    if (!m_ParticleObject || !view) return;
    const Vec3 fromCentre = point - camera->WorldToScreen(camera->GetObject().WorldPosition());
    m_ParticleObject->SetWorldPosition({view->GetScreen2World(fromCentre.x, fromCentre.y), 0});
}
