/*
 * Turns the drawn rows of region files into the records of one map. The constructor reads the
 * regions one by one into m_Cells, keyed by position, with a SignReader that gives each sign its
 * type and parameters. Link then sorts the cells into roads and land and joins neighbouring roads
 * by index. It has to come last, because a road may continue in another region.
 */
#include "tools/pack/map/MapSource.h"

#include "board/scene/map/terrain/TerrainData.h"

namespace pack {
namespace {

using namespace MasterData;

// Digits, station signs and scenery are not listed here; SignReader::Read deals with them itself.
const std::map<char, GridType> TypeOfSign = {
    {'+', GridType::Blue},  {'-', GridType::Red},      {'?', GridType::Lucky}, {'$', GridType::Itemshop},
    {'*', GridType::Petit}, {'o', GridType::Magenta},  {'=', GridType::Line},  {'#', GridType::Ground},
    {'V', GridType::Ads},   {'R', GridType::RecycleC},
};
constexpr int FirstReel = 1;
constexpr int CheapestLand = 1;

/// By LinkDirection.
std::array<App::Vector2i, GridLinkNum> NeighboursOf(App::Vector2i cell) {
    // Link uses a place in this array both as the index into Links and as the bit in crossType, so
    // the order must not change.
    return {{{cell.x, cell.y + 1}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x - 1, cell.y}}};
}

/// Turns the signs of one region into records. Its present panels take the region's presents in turn.
class SignReader {
public:
    // Keeps a reference, so the region must outlive the reader. One reader has to serve the whole
    // region, or the presents would start again from the first.
    explicit SignReader(const Yaml& region) : m_Region(region) {}

    MasterMapGridData Read(char sign, App::Vector2i position, const Yaml& row) {
        MasterMapGridData cell(GridType::UnKnown, position.x, position.y);
        cell.Region = static_cast<AreaDefs::Region>(m_Region["region"].Int());
        // Stations come first, so a region may use any sign for a station, even one that has a
        // meaning in the table.
        if (const Yaml& city = m_Region["stations"][std::string(1, sign)]) {
            cell.type = GridType::Station;
            cell.eventParamId = city.Int();
        } else if (sign >= '1' && sign <= '9') {
            // A digit is land of that rank: '3' gives FieldRank 3. Unlike '#', it does not take
            // the region's block.
            cell.type = GridType::Ground;
            cell.FieldRank = sign - '0';
        } else if (TypeOfSign.contains(sign)) {
            cell.type = TypeOfSign.at(sign);
            SetParameters(cell, row);
        } else if (!TerrainData::SceneryPicture(sign)) {
            // Scenery falls through to the return with its type still UnKnown; any other sign ends
            // here.
            row.Fail(std::string("unknown sign '") + sign + "'");
        }
        return cell;
    }

private:
    void SetParameters(MasterMapGridData& cell, const Yaml& row) {
        if (cell.type == GridType::Blue || cell.type == GridType::Red) {
            cell.eventParamId = FirstReel;
        } else if (cell.type == GridType::Ground) {
            cell.eventParamId = m_Region["block"].Int();
            cell.FieldRank = CheapestLand;
        } else if (cell.type == GridType::Petit) {
            const std::vector<Yaml>& presents = m_Region["presents"].Items();
            if (presents.empty()) row.Fail("the region has no presents");
            // With three presents, the fourth present panel gets index 3 % 3 = 0, the first one
            // again.
            const Yaml& present = presents[m_PresentCount++ % presents.size()];
            if (present.Items().size() != 2) present.Fail("a present is [item, amount]");
            cell.eventParamId = present.Items()[0].Int();
            cell.eventParamValue = present.Items()[1].Int();
        }
    }

    const Yaml& m_Region;
    size_t m_PresentCount = 0;
};

} // namespace

bool MapSource::Cell::IsRoute() const {
    return GridTypeExtensions::IsRoute(record.type) || GridTypeExtensions::IsEventGrid(record.type);
}

MapSource::MapSource(const Yaml& settings, const std::vector<Yaml>& regions) : m_Settings(settings) {
    settings.AllowOnly({"world", "size", "fixedPanels", "stationSteps", "citiesPerRegion"});
    const std::vector<float> size = settings["size"].Floats(2);
    m_Entry.Width = static_cast<int>(size[0]);
    m_Entry.Height = static_cast<int>(size[1]);
    for (const Yaml& region : regions) {
        ReadRegion(region);
    }
    Link();
}

void MapSource::ReadRegion(const Yaml& region) {
    region.AllowOnly({"region", "block", "presents", "stations", "left", "rows"});
    const int number = region["region"].Int();
    // Num itself is no region. Later checks rely on the numbers starting at 1.
    if (number < 1 || number >= static_cast<int>(AreaDefs::Region::Num)) region["region"].Fail("no such region");

    SignReader reader(region);
    // The key of a row is its y. It is wrapped in a scalar so that a key which is no number is
    // reported with its own place.
    for (const auto& [key, row, origin] : region["rows"].Entries()) {
        App::Vector2i position{region["left"].Int(), Yaml::Scalar(key, origin).Int()};
        for (const char sign : row.Text()) {
            // A space makes no cell but still moves x on: with left = 3, the row "+ -" fills x = 3
            // and x = 5. If the position is taken already, emplace leaves the older cell alone and
            // the row is refused.
            if (sign != ' ' && !m_Cells.emplace(position, Cell{reader.Read(sign, position, row), sign, origin}).second)
                row.Fail("x = " + std::to_string(position.x) + " is drawn in another region too");
            ++position.x;
        }
    }
}

// Scenery counts as land here, since it has a cell. A straight road with nothing on either side
// has two empty neighbours and so lies over the sea.
bool MapSource::IsOverSea(App::Vector2i position) const {
    const auto neighbours = NeighboursOf(position);
    const auto isSea = [this](App::Vector2i cell) { return !m_Cells.contains(cell); };
    return std::ranges::count_if(neighbours, isSea) >= 2;
}

// Works in two passes, because a link holds the index of its neighbour, which may come later in
// the order of m_Cells.
void MapSource::Link() {
    std::map<App::Vector2i, int> indices;
    for (const auto& [position, cell] : m_Cells) {
        if (cell.IsRoute()) {
            indices[position] = static_cast<int>(m_Entry.RouteDatas.size());
            m_Entry.RouteDatas.push_back(cell.record);
        } else if (cell.record.type != GridType::UnKnown) {
            m_Entry.FieldDatas.push_back(cell.record);
        }
    }
    m_Entry.NumGround = static_cast<int>(m_Entry.FieldDatas.size());

    for (MasterMapGridData& cell : m_Entry.RouteDatas) {
        int arms = 0;
        for (int direction = 0; direction < GridLinkNum; ++direction) {
            const auto neighbour = indices.find(NeighboursOf(cell.pos)[direction]);
            if (neighbour == indices.end()) continue;
            cell.Links[direction] = {m_Entry.RouteDatas[neighbour->second].type, neighbour->second};
            // Neighbours in directions 0 and 2 give 1 | 4 = 5, a straight piece along y.
            arms |= 1 << direction;
        }
        cell.crossType = static_cast<CrossType>(arms);
        cell.IsSea = IsOverSea(cell.pos);
        // The map id, so that stored records still fit after the map has been edited.
        if (cell.type != GridType::Line) cell.routeId = App::ToMapId(cell.pos);
        // Stations count as events too; only the plain lines are roads.
        ++(cell.type == GridType::Line ? m_Entry.NumRoad : m_Entry.NumEvent);
    }
}

} // namespace pack
