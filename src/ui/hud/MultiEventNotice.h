#pragma once

#include "foundation/Engine.h"

/// The header's notice of a multi-destination event.
class MultiEventNotice : public Component {
public:
    Routine Open();
    Routine Close();
};
