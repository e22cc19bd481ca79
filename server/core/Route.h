#pragma once

#include "server/core/Call.h"

#include <string>

namespace server {

enum class Access {
    /// The caller must bring the password of the account's last login.
    LoggedIn,
    Anyone,
    /// Like LoggedIn, and only on a server in development mode.
    Development,
};

/// Binds a path below /api/ to its handler. A feature defines its routes as constants at the end of its file.
class Route {
public:
    /// Gives the answer's own keys, or {} for none. "Status" and "DataVersion" are added to them.
    using Handler = Json (*)(Call&);

    Route(const std::string& path, Handler handler, Access access = Access::LoggedIn);

    static const Route* Find(const std::string& path);

    const Handler handler;
    const Access access;
};

} // namespace server
