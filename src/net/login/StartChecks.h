#pragma once

#include "net/NetworkRequest.h"

// The first two calls of every start. Under maintenance they open the maintenance dialog, not the common one.

struct NWAccessCheck {
    static constexpr auto Path = "location";
    using SendData = NoFields;

    struct Response {
        std::string Location; ///< The game server to use from now on, or empty.
        FIELDS(Location)
    };
};

struct NetworkRequestAccessCheck : NetworkRequest<NWAccessCheck> {
    NetworkRequestAccessCheck();
    void Perther(const Response& answer) override;
};

struct NWMaintenanceCheck {
    static constexpr auto Path = "maintenance/check";
    using SendData = NoFields;
    using Response = NoFields;
};

struct NetworkRequestMaintenanceCheck : NetworkRequest<NWMaintenanceCheck> {
    NetworkRequestMaintenanceCheck();
};
