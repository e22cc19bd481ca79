#pragma once

#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// A reel of the blue or red slot.
struct MasterRouletteData {
    enum class RouletteElemType { Gold, Apple };

    struct ReelElemData {
        int Index = 0;
        RouletteElemType Type{};
        int Value = 0; ///< Negative for a loss.
        FIELDS(Index, Type, Value)
    };

    int Id = 0;
    float Rate = 0;
    std::vector<ReelElemData> ReelElemList;
    FIELDS(Id, Rate, ReelElemList)
};

} // namespace MasterData
