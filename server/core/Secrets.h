#pragma once

#include <string>
#include <string_view>

namespace server {

/// A password or hand-over code that cannot be guessed, in capitals and digits that cannot be mistaken for each other.
std::string NewSecret(int length);

/// What is stored in place of a secret. The secrets are random, so a plain SHA-256 does.
std::string HashSecret(std::string_view secret);

} // namespace server
