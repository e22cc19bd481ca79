#pragma once

#include "foundation/Engine.h"

/// What a player would call unfinished on or below `root`: a text id without a text, an argument that was not filled
/// in, a missing picture, text that overflows its box, a control off the screen (scrolled content aside), a cell that
/// its list cuts off across the way that it scrolls, a close button that lies over that of another window, a picture
/// that a window draws over part of its title, and a window beneath `root` that is painted over the dim behind it.
std::vector<std::string> FindLayoutFlaws(Object& root);

/// Whether the screen paints `upper` after `lower`, so that where the two meet `upper` is seen.
bool IsPaintedOver(const Object& upper, const Object& lower);
