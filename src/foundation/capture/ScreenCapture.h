#pragma once

#include "foundation/Engine.h"

/// Has the camera on its object draw into a texture, which the ghost overlay lays over the view.
class ScreenCapture : public Component {
protected:
    void OnStarted() override;

private:
    DESCRIBED;

    /// In pixels. Below 1 stands for the screen's.
    int m_ResolutionWidth = 0;
    int m_ResolutionHeight = 0;
};
