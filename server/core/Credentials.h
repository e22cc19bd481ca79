#pragma once

#include "server/core/Json.h"

namespace server {

/// What proves that a call comes from the account's last login.
struct Credentials {
    static constexpr auto Key = "credentials";

    /// Empty while nobody is logged in.
    std::string passwordHash;

    STORED(Credentials, passwordHash)
};

} // namespace server
