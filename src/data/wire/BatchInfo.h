#pragma once

#include "engine/core/Record.h"

#include <optional>
#include <string>
#include <vector>

/// The badge counts of the global menu.
struct BatchInfo {
    struct GachaInfo {
        std::string gacha_id;
        int free = 0; ///< Free draws left.
        FIELDS(gacha_id, free)
    };

    int present = 0;
    int friend_ = 0;
    std::optional<std::vector<GachaInfo>> gacha_free; ///< When absent, the gacha badge stays as it is.
    FIELDS(present, friend_, gacha_free)
};
