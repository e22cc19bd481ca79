#pragma once

#include "engine/core/Value.h"

/// Gives the player's own record in ANSWER ("User_info" or "user_info") the value that the player holds for each of
/// the counters that it lacks or carries as something other than a whole number of at least zero, so that the answer's
/// handler writes back the value as it was rather than a record's default of 0: a missing key is not a zero. A record
/// about another player, which names that player's id, is left as it is.
void FillOwnValueGaps(engine::Value& answer);
