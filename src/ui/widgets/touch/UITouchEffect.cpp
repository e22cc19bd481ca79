/*
 * Plays the particle systems below its object and destroys that object when its life time runs out
 * or, once looping has been ended, when no particles are alive.
 */
#include "ui/widgets/touch/UITouchEffect.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Describe.h"

DESCRIBE(UITouchEffect, Component) {}

void UITouchEffect::Set(float lifeTime) {
    m_Timer = 0;
    m_LifeTime = lifeTime;
    for (const auto& particles : Particles()) {
        particles->unscaledTime = true;
        particles->Play();
    }
}

void UITouchEffect::SetLoopEndKillMySelf() {
    m_IsLoopEndKill = true;
    for (const auto& particles : Particles())
        particles->loop = false;
}

void UITouchEffect::Update() {
    m_Timer += Time::Delta();
    const bool hasExpired = m_LifeTime > 0 && m_Timer >= m_LifeTime;
    const auto isAlive = [](const auto& particles) { return particles->IsAlive(); };
    // None_of is true for an empty list, so an effect without particle systems goes at the first
    // Update after SetLoopEndKillMySelf.
    if (hasExpired || (m_IsLoopEndKill && std::ranges::none_of(Particles(), isAlive))) GetObject().Destroy();
}

std::vector<Ref<ParticleSystem>> UITouchEffect::Particles() const {
    return GetObject().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}
