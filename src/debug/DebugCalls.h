#pragma once

#include "net/NetworkRequest.h"

// The calls of development servers. The client applies nothing of their answers.

/// Harvests everything at once.
struct NWDebugAllHarvest {
    static constexpr auto Path = "debug/allharvest";
    using SendData = NoFields;
    using Response = NoFields;
};

/// Opens area `area_no` of world `world_id`.
struct NWDebugAreaOpen {
    static constexpr auto Path = "debug/areaopen";

    struct SendData {
        int world_id = 0;
        int area_no = 0;
        FIELDS(world_id, area_no)
    };

    using Response = NoFields;
};

using NetworkRequestDebugAllHarvest = NetworkRequest<NWDebugAllHarvest>;
using NetworkRequestDebugAreaOpen = NetworkRequest<NWDebugAreaOpen>;
