#pragma once

#include "foundation/Engine.h"

/// The windows that a tap on the land opens. Each does nothing when its kind of thing is not at the screen point.
namespace LandTaps {

void OpenLayoutMenu(Vec2 point);
void OpenVisitedDecoration(Vec2 point);
/// Asks whether a blocked cell is to be cleared.
Routine OfferLeveling(Vec2 point);

} // namespace LandTaps
