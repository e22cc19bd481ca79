#pragma once

// The part of the engine that all game code uses, under its short names.

#include "engine/core/Callback.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

using namespace engine;
