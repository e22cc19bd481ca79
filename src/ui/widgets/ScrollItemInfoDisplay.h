#pragma once

#include "foundation/Engine.h"

#include <any>

/// The panel of a list row that shows what the row stands for. Each kind checks the type of the row itself, and
/// shows nothing for a row that is not its own.
class ScrollItemInfoDisplay : public Component {
public:
    virtual void Setup(const std::any& row) = 0;
};
