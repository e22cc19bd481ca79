#pragma once

#include "server/Fault.h"

#include <string>

namespace server {

/// BODY, an answer of a call, damaged as DAMAGE says. ROUND, how many answers of the call were damaged before this one,
/// chooses the row of each list that is damaged, the first in round 0, so that over a run every row takes its turn.
/// An answer that is not a record is left as it is.
std::string Damaged(const std::string& body, Fault::Damage damage, int round);

} // namespace server
