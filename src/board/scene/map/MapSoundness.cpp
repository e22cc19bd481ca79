/*
 * Checks a map in steps, each of which relies on those before it, and returns the first fault as
 * text. The loop search comes last because it uses links as indices without testing their upper
 * bound.
 */
#include "board/scene/map/MapSoundness.h"

#include <algorithm>

using namespace MasterData;

namespace {

/// Follows the walks over plain road. A walk is a cell and the direction in which it was entered.
class RoadLoopFinder {
public:
    explicit RoadLoopFinder(const std::vector<MasterMapGridData>& cells) : m_Cells(cells), m_Visits(cells.size()) {}

    // Searches depth first over pairs of cell and heading. Meeting a pair that is still under way
    // closes a loop; a pair that is done is known to lead into none, so it is not followed again.
    bool LeadsIntoLoop(int index, int heading) {
        // A negative index is a link to nothing, and a cell that is not plain road ends the walk.
        if (index < 0 || !GridTypeExtensions::IsRoute(m_Cells[index].type)) return false;
        Visit& visit = m_Visits[index][heading];
        if (visit != Visit::NotYet) return visit == Visit::UnderWay;
        visit = Visit::UnderWay;
        const int back = static_cast<int>(LinkDirectionExtensions::ToReverse(LinkDirection{heading}));
        for (int direction = 0; direction < GridLinkNum; ++direction) {
            // Turning straight back is left out, or any two road cells linked both ways would
            // count as a loop.
            if (direction != back && LeadsIntoLoop(m_Cells[index].Links[direction].Index, direction)) return true;
        }
        visit = Visit::Done;
        return false;
    }

private:
    enum class Visit { NotYet, UnderWay, Done };

    const std::vector<MasterMapGridData>& m_Cells;
    std::vector<std::array<Visit, GridLinkNum>> m_Visits;
};

bool HasRoadLoop(const std::vector<MasterMapGridData>& cells) {
    // One finder serves all starting cells, so its record of visits spares repeated searches.
    RoadLoopFinder finder(cells);
    for (const MasterMapGridData& cell : cells) {
        for (int direction = 0; direction < GridLinkNum; ++direction) {
            if (finder.LeadsIntoLoop(cell.Links[direction].Index, direction)) return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> FindMapFault(const MasterMapGridDataEntry& map) {
    if (std::min(map.Width, map.Height) < 1 || std::max(map.Width, map.Height) > App::MapIdColumnStep)
        return "its size is out of range";

    const auto isOutside = [&map](const MasterMapGridData& cell) {
        return cell.pos.x < 0 || cell.pos.x >= map.Width || cell.pos.y < 0 || cell.pos.y >= map.Height;
    };
    if (std::ranges::any_of(map.RouteDatas, isOutside) || std::ranges::any_of(map.FieldDatas, isOutside))
        return "a cell lies outside it";

    for (const MasterMapGridData& cell : map.RouteDatas) {
        for (const MasterMapGridLinkData& link : cell.Links) {
            // Only the upper bound is tested, as negative indices mean no link. std::ssize is
            // signed, which keeps -1 from turning into a huge number in the comparison.
            if (link.Index >= std::ssize(map.RouteDatas)) return "a link leads to no cell";
        }
    }
    if (HasRoadLoop(map.RouteDatas)) return "it has a loop of plain road";
    return std::nullopt;
}
