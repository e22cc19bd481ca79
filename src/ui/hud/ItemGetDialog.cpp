#include "ui/hud/ItemGetDialog.h"

#include "board/scene/camera/GameCameraController.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuDialogManager.h"
#include "ui/screens/MenuUtility.h"
#include "ui/screens/MenuUtilityObjects.h"

namespace {

constexpr float ImpactSeconds = 3;

} // namespace

DESCRIBE(ItemGetDialog, MenuDialogBaseEx) {
    FIELD(m_ItemSelecter);
    FIELD(m_ValueText);
    FIELD(m_UpArrowObject);
    FIELD(m_DownArrowObject);
}

void ItemGetDialog::SetCustomParam(const DialogValue& arg) {
    const auto* request = arg.As<OpenParameter>();
    if (!request) return;
    m_Gain = {MenuUtility::GetItemType(request->ItemId), request->ItemId, request->ItemValue};
    m_TargetPos2DCallback = request->TargetPos2DCallback;
    m_IsMissionManagerNotice = request->IsMissionManagerNotice;
    m_UpArrowObject->SetActive(m_Gain.value >= 0);
    m_DownArrowObject->SetActive(m_Gain.value < 0);
}

void ItemGetDialog::Open(const DialogValue& arg) {
    MenuDialogBaseEx::Open(arg);
    StartRoutine(Flow());
}

Routine ItemGetDialog::Flow() {
    SetItemValue();
    co_await NextFrame();

    m_DialogAnimator->GetObject().SetActive(true);
    Setup();
    if (const auto impact = FindTemplate(m_Gain.ImpactTemplateName()))
        m_ParticleObject = EffectManager::Instance()->Create(impact, ImpactSeconds, false);
    co_await MenuUtility::PlayAnimation(m_DialogAnimator, m_Gain.AnimationName());

    m_DialogAnimator->GetObject().SetActive(false);
    CloseSelf();
}

void ItemGetDialog::Setup() {
    if (m_Gain.id < 1) return;
    SoundUtil::PlaySE(m_Gain.SoundName());
    m_ItemSelecter->Apply(m_Gain.PictureName());
    m_ValueText->SetText(m_Gain.ValueText());
}

void ItemGetDialog::SetItemValue() {
    if (m_Gain.id > 0 && m_IsMissionManagerNotice) m_Gain.Book();
}

void ItemGetDialog::UpdateDispPos() {
    const auto camera = MenuDialogManager::Instance()->GetDialogCamera();
    if (!m_TargetPos2DCallback || !camera) return;
    const Vec3 point = m_TargetPos2DCallback();
    GetObject().SetWorldPosition({Vec2(camera->ScreenToWorld(point)), GetObject().WorldPosition().z});

    const auto& view = GameCameraController::Instance();
    if (!m_ParticleObject || !view) return;
    const Vec3 fromCentre = point - camera->WorldToScreen(camera->GetObject().WorldPosition());
    m_ParticleObject->SetWorldPosition({view->GetScreen2World(fromCentre.x, fromCentre.y), 0});
}
