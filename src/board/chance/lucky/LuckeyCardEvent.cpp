/*
 * Connects animation clips with the lucky cards: the handlers registered here run a bound event,
 * switch the faces through the window or play a sound.
 */
#include "board/chance/lucky/LuckeyCardEvent.h"

#include "board/chance/lucky/LuckeyEventWindow.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(LuckeyCardEvent, Component) {
    FIELD(m_DispEventImage);
    HANDLER(AnimEvent_DispEventImage);
}

DESCRIBE(LuckeyEventWindowAnimationEvent, Component) {
    FIELD(m_Window);
    HANDLER(CardEventImageOn);
    HANDLER(CardEventImageOff);
    HANDLER(CardEventAppearCard);
    HANDLER(CardEventShuffleCard);
}

// With no window bound, the clip plays on and the faces stay as they are; the sounds below need no
// window.
void LuckeyEventWindowAnimationEvent::CardEventImageOn() {
    if (m_Window) m_Window->DispCardEventImage(true);
}

void LuckeyEventWindowAnimationEvent::CardEventImageOff() {
    if (m_Window) m_Window->DispCardEventImage(false);
}

void LuckeyEventWindowAnimationEvent::CardEventAppearCard() {
    SoundUtil::PlaySE("SE_luckey_appear");
}

void LuckeyEventWindowAnimationEvent::CardEventShuffleCard() {
    SoundUtil::PlaySE("SE_luckey_shuffle");
}
