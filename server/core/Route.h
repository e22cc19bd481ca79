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

/// Whether the answer of a call that changes what the server stores may be kept for its action key.
enum class Keeping {
    /// The call is carried out once for each action key, and a call that brings the key again is given the same answer.
    Kept,
    /// The answer hands out a new secret, which the server stores only hashed: the call is carried out each time that
    /// it comes, and the secret that it gives replaces the one before.
    Afresh,
};

/// Binds a path below /api/ to its handler. A feature defines its routes as constants at the end of its file.
class Route {
public:
    /// Gives the answer's own keys, or {} for none. "Status" and "DataVersion" are added to them.
    using Handler = Json (*)(Call&);

    Route(const std::string& path, Handler handler, Access access = Access::LoggedIn, Keeping keeping = Keeping::Kept);

    static const Route* Find(const std::string& path);

    const Handler handler;
    const Access access;
    const Keeping keeping;
};

} // namespace server
