#pragma once

#include <string>

/// A city that a warp can lead to.
struct SelectCityData {
    std::string SelectCity;
    int SelectCityID = 0;
};
