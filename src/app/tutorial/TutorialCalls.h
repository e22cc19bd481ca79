#pragma once

#include "net/NetworkRequest.h"

/// Tells the server that the player has finished the tutorial.
struct NWTutorialEnd {
    static constexpr auto Path = "tutorial/end";
    using SendData = NoFields;
    using Response = NoFields;
};

using NetworkRequestTutorialEnd = NetworkRequest<NWTutorialEnd>;
