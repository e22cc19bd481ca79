#include "foundation/effects/ParticleSuicide.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Describe.h"

DESCRIBE(ParticleSuicide, Component) {}

void ParticleSuicide::OnStarted() {
    const auto particles = GetObject().Get<ParticleSystem>();
    StartRoutine(DestroyAfter(particles ? particles->duration : 0));
}

Routine ParticleSuicide::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    GetObject().Destroy();
}
