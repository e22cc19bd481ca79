#pragma once

#include "foundation/Engine.h"

/// The cursor that shows where a decoration is about to be placed.
class DecoCursol : public Component {};
