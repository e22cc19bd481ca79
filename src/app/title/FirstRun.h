#pragma once

#include "foundation/Engine.h"

/// What only a new player is asked at the title.
namespace FirstRun {

/// True when the player accepts the terms of use.
RoutineOf<bool> AskForAgreement();

/// Asks for a name and an outfit, and makes the account. The content must be up to date.
RoutineOf<bool> Register();

} // namespace FirstRun
