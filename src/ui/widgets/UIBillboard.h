#pragma once

#include "foundation/Engine.h"

/// Turns its object towards the camera of the canvas that it is on.
class UIBillboard : public Component {
public:
    void UpdateRotation();

    void OnStarted() override { UpdateRotation(); }
    void Update() override;

    /// Turns it in every frame, and not only at the start.
    bool m_IsUpdateRoation = true;
};
