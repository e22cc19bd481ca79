#pragma once

#include "data/master/records/MasterCityData.h"

#include <optional>

/// A city on the player's board, and the rank that arrivals have raised it to.
struct CityStanding {
    /// Nothing for a city that is not in the tables or has no station.
    static std::optional<CityStanding> Of(int cityId);
    static std::optional<CityStanding> Of(const MasterData::MasterCityData* city);

    static std::string RankText(int rank);
    std::string Name() const;

    const MasterData::MasterCityData& city;
    int rank = 1;
};
