#pragma once

#include "foundation/Engine.h"

/// Destroys its object once the particle system on it has run for its duration.
class ParticleSuicide : public Component {
protected:
    void OnStarted() override;

private:
    Routine DestroyAfter(float seconds);
};
