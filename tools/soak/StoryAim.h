#pragma once

#include "data/defs/AreaDefs.h"

/// What the story missions on display ask of a player who wants the next region, as he reads them in the mission
/// list: the region whose destinations count, and the region whose land the decorations must stand on. A region is
/// Non where the missions name none.
struct StoryAim {
    /// Read from the missions that the client shows now.
    static StoryAim Now();

    AreaDefs::Region regionToVisit = AreaDefs::Region::Non;
    AreaDefs::Region regionToDecorate = AreaDefs::Region::Non;
};
