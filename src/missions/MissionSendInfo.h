#pragma once

#include "engine/core/Record.h"

/// The progress of one mission, as it is reported to the server.
struct MissionSendInfo {
    int mission_id = 0;
    int current_value = 0;
    FIELDS(mission_id, current_value)
};
