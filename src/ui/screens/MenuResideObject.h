#pragma once

#include "foundation/Engine.h"

/// The base of the furniture that stays in the header and the footer.
class MenuResideObject : public Component {
public:
    /// A class that overrides this calls it first.
    virtual void Initialize() { m_IsActive = false; }
    virtual void Setup() {}

protected:
    bool m_IsActive = false;
};
