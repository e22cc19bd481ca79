#pragma once

#include "foundation/Engine.h"

/// The header's notice of the limited event.
class LimitedEventNotice : public Component {
public:
    void Initialize();
};
