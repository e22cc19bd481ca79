#include "board/cities/CityInfoWindows.h"

#include "foundation/NotBuilt.h"

Routine OpenTargetCityInfoWindow(int) {
    NotBuilt("OpenTargetCityInfoWindow");
    co_return;
}

Routine OpenTargetMultiCityInfoWindow(int) {
    NotBuilt("OpenTargetMultiCityInfoWindow");
    co_return;
}
