/*
 * Compares this frame's touches with the last frame's to find the press, the movement and the
 * release. A press spawns a touch effect that expires by itself. A drag effect has to be started
 * through DragEffectCreate; Update then moves it with the first touch and ends it on release.
 */
#include "ui/widgets/touch/UITouchEffectManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"
#include "ui/widgets/touch/UITouchEffect.h"

DESCRIBE(UITouchEffectManager, Component) {
    OPTIONAL_FIELD(m_TouchEffectPrefab);
    OPTIONAL_FIELD(m_DragEffectPrefab);
    FIELD(m_TouchEffectObjectRoot);
    FIELD(m_DefaultEffectLifeTime);
}

std::vector<Vec2> UITouchEffectManager::GetTouchPositions() const {
    std::vector<Vec2> positions;
    for (const Touch& touch : Service<Input>().Touches()) {
        // Touches that are over may still be listed; counting them would delay the release.
        if (!touch.IsOver()) positions.push_back(touch.position);
    }
    return positions;
}

void UITouchEffectManager::Update() {
    const bool isTouch = IsTouch();
    // A second finger that lands while the first is down is no new press, so it gets no touch
    // effect.
    if (isTouch && !m_IsTouch) OnPointerDown();
    if (isTouch && m_IsTouch) OnPointerMove();
    if (!isTouch && m_IsTouch) OnPointerUp();
    m_IsTouch = isTouch;
}

void UITouchEffectManager::OnPointerDown() {
    const std::vector<Vec2> touches = GetTouchPositions();
    if (!touches.empty()) TouchEffectCreate(touches.front());
    // Ends a drag effect left from before, so one meant for this touch has to be created after
    // this step.
    DragEffectDestroy();
}

void UITouchEffectManager::OnPointerMove() {
    const std::vector<Vec2> touches = GetTouchPositions();
    if (!touches.empty()) DragEffectUpdate(touches.front());
}

void UITouchEffectManager::OnPointerUp() {
    DragEffectDestroy();
}

void UITouchEffectManager::TouchEffectCreate(Vec2 position) {
    if (m_TouchEffectPrefab) Spawn(m_TouchEffectPrefab, position, m_DefaultEffectLifeTime);
}

void UITouchEffectManager::DragEffectCreate(Vec2 position) {
    // The life time of 0 keeps the effect until DragEffectDestroy.
    if (!m_DragEffect && m_DragEffectPrefab) m_DragEffect = Spawn(m_DragEffectPrefab, position, 0);
}

void UITouchEffectManager::DragEffectUpdate(Vec2 position) {
    if (m_DragEffect) MoveTo(m_DragEffect->GetObject(), position);
}

void UITouchEffectManager::DragEffectDestroy() {
    // The reference is cleared at once, so a new drag effect can start while the old one plays
    // out.
    if (const auto effect = std::exchange(m_DragEffect, nullptr)) effect->SetLoopEndKillMySelf();
}

Ref<UITouchEffect> UITouchEffectManager::Spawn(Ref<Object> prefab, Vec2 position, float lifeTime) {
    const auto effect = Instantiate(prefab, m_TouchEffectObjectRoot)->GetOrAdd<UITouchEffect>();
    // Placed before Set starts the particles, so none appear at the prefab's own position.
    MoveTo(effect->GetObject(), position);
    effect->Set(lifeTime);
    return effect;
}

void UITouchEffectManager::MoveTo(Object& effect, Vec2 position) const {
    // Where the position has no local counterpart, the effect stays where it is.
    if (const auto local = ScreenToLocal(*m_TouchEffectObjectRoot, position)) effect.SetLocalPosition({*local, 0});
}
