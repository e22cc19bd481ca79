#pragma once

#include "engine/core/Callback.h"

#include <string>

/// A city that a warp can lead to, and what choosing it does.
struct SelectCityData {
    std::string SelectCity;
    int SelectCityID = 0;
    engine::Callback<void(const SelectCityData&)> Callback{};
};
