#pragma once

#include "data/master/map/MasterMapGridDataEntry.h"
#include "tools/pack/core/Yaml.h"

#include <map>

namespace pack {

/// A map as its region files draw it. docs/content-map.md explains the signs.
class MapSource {
public:
    struct Cell {
        /// Scenery has the type UnKnown: it is land, but nothing can be built on it.
        MasterData::MasterMapGridData record;
        char sign = ' ';
        Origin origin;

        bool IsRoute() const;
    };

    MapSource(const Yaml& settings, const std::vector<Yaml>& regions);

    const Yaml& Settings() const { return m_Settings; }
    const MasterData::MasterMapGridDataEntry& Entry() const { return m_Entry; }
    const std::map<App::Vector2i, Cell>& Cells() const { return m_Cells; }

private:
    void ReadRegion(const Yaml& region);
    void Link();
    bool IsOverSea(App::Vector2i position) const;

    Yaml m_Settings;
    std::map<App::Vector2i, Cell> m_Cells;
    MasterData::MasterMapGridDataEntry m_Entry;
};

} // namespace pack
