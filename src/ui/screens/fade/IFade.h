#pragma once

#include "foundation/Engine.h"

/// The graphic through which a fade is drawn.
class IFade {
public:
    virtual ~IFade() = default;

    /// Draws a coverage from 0, clear, to 1, covered.
    virtual void UpdateMaskRange(float range) = 0;
    virtual Color BaseColor() const = 0;
    /// The alpha is kept.
    virtual void SetBaseColor(Color color) = 0;
};
