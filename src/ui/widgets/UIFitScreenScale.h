#pragma once

#include "foundation/Engine.h"

/// Stretches a rectangle that was laid out for the base screen, so that it still covers a wider or a taller one.
class UIFitScreenScale : public Component {
public:
    /// Fits those on the root and its active descendants.
    static void FitAllIn(Object& root);

    /// Every call starts from the size first seen.
    void FitScreenExec();
    /// Takes the present size as the one to start from.
    void UpdateBaseSizeDelta();

    void OnCreated() override { FitScreenExec(); }

    bool IsWidthFit = true;
    bool IsHeightFit = true;
    /// On a taller screen, keeps the margin to the screen's height instead of scaling.
    bool IsSpaceKeep = false;

private:
    bool m_IsInitialize = false;
    Vec2 m_BaseSizeDelta{1};
};
