#pragma once

#include "foundation/Engine.h"

enum class TelopId {
    None,
    MissionOccured,
    RouletteBlueTitle,
    RouletteRedTitle,
    MultiTargetOccured,
    TargetCityChange,
    TurnStart,
};

/// Plays the animated captions of the system canvas.
class TelopManager : public Component {
public:
    void DestoryAll();
};

Routine PlayTelop(TelopId id);
