/*
 * Ties a limited event's category to its text, banner and icon ids and to a start and end kept as
 * strings, which nothing here parses or compares.
 */
#pragma once

#include "data/defs/GameDefs.h"
#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// A limited-time event.
struct MasterLimitedEventData {
    int Id = 0;
    int NameTextId = 0;
    int UrlTextId = 0;
    int BannerImageId = 0;
    GameDefs::LimitedEventCategory EventCategory{};
    int PointIconId = 0;
    std::string LimitedEventStart;
    std::string LimitedEventEnd;
    FIELDS(Id, NameTextId, UrlTextId, BannerImageId, EventCategory, PointIconId, LimitedEventStart, LimitedEventEnd)
};

} // namespace MasterData
