/*
 * Turns the named black and white into real colours and passes them to the SetFadeColor of
 * TimedFade.
 */
#include "ui/screens/fade/MenuFade.h"

#include "engine/scene/Describe.h"

DESCRIBE(MenuFade, TimedFade) {}

void MenuFade::SetFadeColor(ColorTypes colorTypes) {
    if (colorTypes == ColorTypes::Black) SetFadeColor(Color::Black());
    if (colorTypes == ColorTypes::White) SetFadeColor(Color::White());
}
