#pragma once

#include "foundation/Engine.h"

/// What a player would call unfinished on or below `root`: a text id without a text, an argument that was not filled
/// in, a missing picture, text that overflows its box, and a control off the screen (scrolled content aside).
std::vector<std::string> FindLayoutFlaws(Object& root);
