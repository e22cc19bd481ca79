/*
 * Moves, scales and resizes the one object that serves as the hole, and switches the picture that
 * blocks touches around it. OnCreated records the hole's base size, to which SetHoleScale returns
 * before a shape is applied. CalcurateRatio fits the bands and blocks to the height of the dialog
 * canvas, so it has to run before they are used. Visibility goes through SetActive, whose counter
 * tells a delayed change that it has been overtaken.
 */
#include "app/tutorial/TutorialTapMaskManager.h"

#include "engine/scene/Describe.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(TutorialTapMaskManager, Component) {
    FIELD(m_Blocker);
}

DESCRIBE(TutorialTapMaskLayer, Component) {
    FIELD(m_Hole);
}

namespace {

/// Where a header or footer band lies, and how tall the bands and blocks are, in hole sizes on a canvas of the
/// reference height.
constexpr float HeaderHeight = 300;
// Negative because the band lies below the centre. With a ratio of 1.2 the footer's hole sits at
// -300 and the header's at 360.
constexpr float FooterHeight = -250;
constexpr float BandWidth = 20;
constexpr float HeaderBandHeight = 1.5f;
constexpr float FooterBandHeight = 2;
constexpr float BlockWidth = 10;
constexpr float CentralBlockHeight = 4.5f;
constexpr float RewardBlockHeight = 5.8f;
constexpr float BoardBandWidth = 20;
constexpr Vec2 FarAway{-1000, -1000};
constexpr float SecondsBeforeShowing = 0.5f;
constexpr float SmallestRatio = 0.0001f;

} // namespace

void TutorialTapMaskManager::OnCreated() {
    // Taken before a shape can resize the rectangle; later it could be the size of some control.
    if (const auto rect = GetObject().Get<RectTransform>()) m_BaseSize = rect->Size();
    SetActive(false);
}

void TutorialTapMaskManager::SetActive(bool isActive) {
    // Counted even when the state stays the same, so a repeated call also cancels a delayed change
    // that is still waiting.
    ++m_Changes;
    if (m_Blocker) m_Blocker->SetEnabled(isActive);
}

bool TutorialTapMaskManager::IsShown() const {
    return m_Blocker && m_Blocker->IsEnabled();
}

void TutorialTapMaskManager::SetActiveMask(bool isActive) {
    StartRoutine(SetActiveMaskFlow(isActive, SecondsBeforeShowing));
}

// A change made meanwhile wins, so that a mask closed again after a quick tap stays closed.
Routine TutorialTapMaskManager::SetActiveMaskFlow(bool state, float timer) {
    const int changes = m_Changes;
    while (timer > 0) {
        co_await NextFrame();
        timer -= Time::Delta();
    }
    if (changes == m_Changes) SetActive(state);
}

void TutorialTapMaskManager::StartTutorial() {
    SetActive(true);
    m_Dead = false;
}

void TutorialTapMaskManager::EndTutorial() {
    SetActive(false);
    m_Dead = true;
}

void TutorialTapMaskManager::CalcurateRatio() {
    m_Ratio = 1;
    const auto dialogs = MenuDialogManager::Instance();
    const auto scaler = dialogs ? dialogs->GetCanvasDialogScaler() : Ref<CanvasScaler>();
    // Without a scaler, its rectangle or a positive reference height the ratio stays 1, which also
    // avoids dividing by zero.
    if (!scaler || !scaler->GetObject().Get<RectTransform>() || scaler->reference.y <= 0) return;
    // A canvas 1200 high against a reference of 1000 gives 1.2.
    m_Ratio = RectTransform::Of(scaler->GetObject()).Height() / scaler->reference.y;
    // A canvas of no height would otherwise scale the bands and blocks down to nothing.
    if (m_Ratio == 0) m_Ratio = SmallestRatio;
}

void TutorialTapMaskManager::SetHolePosition(Vec2 position) {
    const float depth = GetObject().LocalPosition().z;
    GetObject().SetLocalPosition({position.x, position.y, depth});
}

void TutorialTapMaskManager::SetHoleScale(Vec2 scale) {
    const float depth = GetObject().LocalScale().z;
    GetObject().SetLocalScale({scale.x, scale.y, depth});
    // The scale counts in base sizes, so a size left by EnableNormalTapOver is undone here;
    // otherwise a band after a wide control would come out too large.
    SetHoleSize(m_BaseSize);
}

void TutorialTapMaskManager::SetHoleSize(Vec2 size) {
    if (const auto rect = GetObject().Get<RectTransform>()) rect->SetSize(size);
}

// The given z replaces the hole's depth, while the overload with two numbers keeps it.
void TutorialTapMaskManager::SetMaskToPosition(float x, float y, float z) {
    GetObject().SetLocalPosition({x, y, z});
    SetActive(true);
}

void TutorialTapMaskManager::SetMaskToPosition(float x, float y) {
    SetHolePosition({x, y});
    SetActive(true);
}

void TutorialTapMaskManager::SetMaskSize(float x, float y, float z) {
    // Writes the scale alone; the rectangle keeps its size, which the overload with two numbers
    // resets to the base.
    GetObject().SetLocalScale({x, y, z});
    SetActive(true);
}

void TutorialTapMaskManager::SetMaskSize(float x, float y) {
    SetHoleScale({x, y});
    SetActive(true);
}

void TutorialTapMaskManager::DisableTapAll() {
    SetHolePosition(FarAway);
    SetActive(true);
}

void TutorialTapMaskManager::EnableNormalTap() {
    SetHoleScale({1, 1});
}

void TutorialTapMaskManager::EnableNormalTapOver(const Rect& screenRect) {
    // Done first so that the hole falls back to its base size when the corners cannot be
    // converted.
    SetHoleScale({1, 1});
    const Ref<Object> canvas = GetObject().Parent();
    const auto lowerLeft = canvas ? ScreenToLocal(*canvas, screenRect.Min()) : std::nullopt;
    const auto upperRight = canvas ? ScreenToLocal(*canvas, screenRect.Max()) : std::nullopt;
    if (!lowerLeft || !upperRight) return;
    const Vec2 size = glm::abs(*upperRight - *lowerLeft);
    // The larger value is taken on each axis: over a base of 100 by 100, a control of 300 by 60
    // gives 300 by 100. Small controls thus never shrink the hole below the spot under the finger.
    SetHoleSize(glm::max(size, m_BaseSize));
}

void TutorialTapMaskManager::EnableHeaderTap() {
    SetHolePosition({0, HeaderHeight * m_Ratio});
    SetHoleScale({BandWidth, HeaderBandHeight * m_Ratio});
}

void TutorialTapMaskManager::EnableFooterTap() {
    SetHolePosition({0, FooterHeight * m_Ratio});
    SetHoleScale({BandWidth, FooterBandHeight * m_Ratio});
}

void TutorialTapMaskManager::EnableCentralTap() {
    SetHolePosition({0, 0});
    SetHoleScale({BlockWidth, CentralBlockHeight * m_Ratio});
}

void TutorialTapMaskManager::EnableRewardTap() {
    SetHolePosition({0, 0});
    SetHoleScale({BlockWidth, RewardBlockHeight * m_Ratio});
}

void TutorialTapMaskManager::EnableBoardTap() {
    SetHolePosition({0, 0});
    SetHoleScale({BoardBandWidth, CentralBlockHeight * m_Ratio});
}

// Only the place is reset; scale and size stay as the last shape left them.
void TutorialTapMaskManager::SetTapToDefault() {
    SetHolePosition({0, 0});
}

bool TutorialTapMaskLayer::AcceptsHit(Vec2 screenPoint) const {
    // True means that the layer takes the touch itself. With no hole bound it takes them all.
    return !m_Hole || !CoversScreenPoint(*m_Hole, screenPoint);
}
