#pragma once

#include "foundation/SingletonComponent.h"
#include "foundation/iPhoneScreen.h"

/// Moves its object once, so that it stays at the upper or lower edge of a taller screen.
class UIAlign : public Component {
public:
    virtual void Reposition();
    bool GetIsFirstReposition() const { return isFirstReposition; }

    void OnStarted() override;

    iPhoneScreen::AlignType mAlignType = iPhoneScreen::AlignType::Center;

private:
    bool isFirstReposition = false;
};

/// Also mirrors its object about x = 0 for the other hand.
class UIAlignExtra : public UIAlign {
public:
    void Reposition() override;

    bool m_ReversePosition = false;
    bool m_ReverseScale = false;
    bool m_ReverseRotateY = false;

private:
    bool m_InitializeExtra = false;
    Vec3 m_InitializePosition{0};
    Vec3 m_InitializeScale{1};
    Vec3 m_InitializeRotationEulerAngles{0};
};

/// Says which hand the layout is for.
class UIAlignManager : public App::SingletonComponent<UIAlignManager> {
public:
    bool IsUseHandReverse = false;
};
