#pragma once

#include "server/Fault.h"

#include <string>

namespace server {

/// BODY, an answer of a call, damaged as DAMAGE says. An answer that is not a record is left as it is.
std::string Damaged(const std::string& body, Fault::Damage damage);

} // namespace server
