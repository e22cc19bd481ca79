#pragma once

#include "foundation/Engine.h"

/// The header's notice of a multi-destination event.
class MultiEventNotice : public Component {
public:
    void Initialize();
    void SetActive(bool isActive);
    Routine Open();
    Routine Close();
};
