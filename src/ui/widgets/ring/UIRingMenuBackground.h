#pragma once

#include "engine/ui/graphics/Image.h"
#include "foundation/Engine.h"

/// A backdrop that fades in and out with its ring menu.
class UIRingMenuBackground : public Component {
public:
    enum class State { Wait, Show, Hide };

    void Show();
    void Hide();

    void OnCreated() override;
    void Update() override;

private:
    Image& Backdrop() const { return *GetObject().Get<Image>(); }

    State m_State = State::Wait;
    Color m_BackgroundInitColor;
    float m_BackgroundFadeAnimeTimer = 0;
};
