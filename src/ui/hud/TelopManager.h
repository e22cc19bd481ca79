#pragma once

#include "foundation/Engine.h"

/// Plays the animated captions of the system canvas.
class TelopManager : public Component {
public:
    void DestoryAll();
};
