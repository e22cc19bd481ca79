#pragma once

#include "engine/core/Record.h"

#include <optional>
#include <string>
#include <string_view>

/// One decoration in a list of the server's.
struct DecoRow {
    /// A row that lacks a key is damaged: it keeps what the device holds, and a harvest clock that the device does
    /// not hold starts now.
    static constexpr bool IsSentWhole = true;

    int id = 0;
    int decoparts_id = 0;
    int world_id = 0; ///< 0 in storage.
    int region = 0;
    int reversal = 0;
    int position_x = 0;
    int position_y = 0;
    int level = 1;
    int harvest_count_offset = 0; ///< Intervals by which the harvest clock is put back.
    std::string last_harvest_date;
    FIELDS(id, decoparts_id, world_id, region, reversal, position_x, position_y, level, harvest_count_offset,
           last_harvest_date)

    /// The decoration of unique id ID as the device holds it, if it does.
    static std::optional<DecoRow> Held(int id);
};
