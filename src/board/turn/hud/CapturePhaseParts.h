#pragma once

#include "foundation/Engine.h"

/// The footer of the snapshot phase.
class CapturePhaseParts : public Component {
public:
    void Initialize();
    void OnAndroidBackButton();
    bool IsReturn() const;
};
