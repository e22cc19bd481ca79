#pragma once

#include "foundation/Engine.h"

class LuckeyEventWindow;

/// The hook of a card's clips: at the moment of the clip that turns the card over, it runs what the template bound.
class LuckeyCardEvent : public Component {
public:
    void AnimEvent_DispEventImage() { m_DispEventImage(); }

private:
    DESCRIBED;

    Event<> m_DispEventImage;
};

/// The hooks of the deal's clip: the sounds of the cards appearing and being shuffled, and the turning of their faces.
class LuckeyEventWindowAnimationEvent : public Component {
public:
    void CardEventImageOn();
    void CardEventImageOff();
    void CardEventAppearCard();
    void CardEventShuffleCard();

private:
    DESCRIBED;

    Ref<LuckeyEventWindow> m_Window;
};
