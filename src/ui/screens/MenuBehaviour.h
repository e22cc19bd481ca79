#pragma once

#include "foundation/Engine.h"

/// A full screen. MenuManager calls OpenReady, IsOpenStart until it is true, Open and Begin; and later Close and End.
class MenuBehaviour : public Component {
public:
    /// Whether, and in which colour, the system fade covers the changes to and from this screen.
    enum class FadeType { None, ScreenFade_Black, ScreenFade_White };

    virtual void OpenReady() {}
    /// Polled every frame until it is true, before the screen is shown.
    virtual bool IsOpenStart();
    /// Its object has just been switched on.
    virtual void Open() {}
    /// It has finished opening.
    virtual void Begin() { IsUpdate = true; }
    virtual void Close() { IsUpdate = false; }
    /// It has finished closing, and is about to be switched off.
    virtual void End() {}
    /// Every frame between Begin and Close.
    virtual void OnUpdate() {}

    void Update() override;

    FadeType m_FadeType = FadeType::None;
    bool IsDefaultBackgrouondShow = true;
    bool m_HeaderShowType = true;
    bool m_FooterShowType = true;
    bool IsUpdate = false;
};
