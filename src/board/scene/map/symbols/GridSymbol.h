#pragma once

#include "foundation/Engine.h"

/// How the model of a symbol appears and goes.
class GridSymbol : public Component {
public:
    virtual void Initialize() {}
    virtual void Terminate() {}
    virtual void Show() {}
    virtual void Hide() {}

    bool isIdle() const { return !onWakeUp() && !gotoDead(); }
    /// It is still appearing.
    virtual bool onWakeUp() const { return false; }
    /// It is ending, and destroys its own object when that is over.
    virtual bool gotoDead() const { return false; }
};
