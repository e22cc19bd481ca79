#pragma once

#include "foundation/Vector2i.h"

#include <memory>
#include <vector>

class GridPanel;

/// What the route search finds.
namespace Grid {

class GridRouteReverseLinkData;
using RouteNode = std::shared_ptr<GridRouteReverseLinkData>;

/// One cell of a walk. It knows the cell before it, so the last node stands for the whole walk, and walks that begin
/// alike share their first nodes.
class GridRouteReverseLinkData : public std::enable_shared_from_this<GridRouteReverseLinkData> {
public:
    GridRouteReverseLinkData(GridPanel* panel, RouteNode parent);

    RouteNode AddNext(GridPanel* nextPanel);

    GridPanel* GridPanelObject() const { return m_GridPanelObject; }
    /// Null at the start.
    const RouteNode& ParentLink() const { return m_ParentLink; }
    /// The number of cells walked since the start.
    int GetParentLinkNum() const { return m_ParentLinkNum; }
    /// Those cells, in the order of walking.
    std::vector<App::Vector2i> Cells() const;

private:
    RouteNode m_ParentLink;
    GridPanel* m_GridPanelObject;
    int m_ParentLinkNum;
};

/// A panel that can be reached, and every walk that ends on it.
struct GridTargetRouteData {
    GridPanel* TailGridPanel = nullptr;
    std::vector<RouteNode> Routes;
    int SelRouteIndex = 0;
};

struct GridRouteDataList {
    /// Where to stop on the way to `panel`: on it, if a walk is there after `targetNum` cells, or else one cell further
    /// than that along the walk that gets there first. `num` is the panel's distance on that walk. Null and -1 when no
    /// walk touches the panel.
    RouteNode FindTargetPanelRoute(const GridPanel* panel, int targetNum, int& num) const;

    std::vector<GridTargetRouteData> RouteList; ///< In the order of discovery.
};

} // namespace Grid
