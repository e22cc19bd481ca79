#pragma once

#include "foundation/SingletonComponent.h"

/// The dice of a turn.
class DiceShotManager : public App::SingletonComponent<DiceShotManager> {
public:
    /// The screen point of the roll button, where the dice wait.
    Vec3 DiceDispPos2D{0};
    void InitializeDices(int type, const std::vector<int>& values);
    bool DiceReady() const;
};
