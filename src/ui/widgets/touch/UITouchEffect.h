#pragma once

#include "foundation/Engine.h"

namespace engine {
class ParticleSystem;
} // namespace engine

/// Plays the particles of a touch effect, also while the game is paused, and removes the effect when it is over.
class UITouchEffect : public Component {
public:
    /// Starts it. A life time of 0 has no limit.
    void Set(float lifeTime);
    /// Lets the particles finish their round, and then removes it.
    void SetLoopEndKillMySelf();

    void Update() override;

private:
    std::vector<Ref<ParticleSystem>> Particles() const;

    float m_LifeTime = 0;
    float m_Timer = 0;
    bool m_IsLoopEndKill = false;
};
