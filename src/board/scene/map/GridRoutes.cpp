/*
 * Builds walks as chains of nodes linked back to the start, and reads them from the tail.
 */
#include "board/scene/map/GridRoutes.h"

#include "board/scene/map/GridPanel.h"

namespace Grid {

GridRouteReverseLinkData::GridRouteReverseLinkData(GridPanel* panel, RouteNode parent)
    : m_ParentLink(std::move(parent)), m_GridPanelObject(panel),
      m_ParentLinkNum(m_ParentLink ? m_ParentLink->m_ParentLinkNum + 1 : 0) {}

RouteNode GridRouteReverseLinkData::AddNext(GridPanel* nextPanel) {
    // The node must itself be held by a shared_ptr, or shared_from_this() throws.
    return std::make_shared<GridRouteReverseLinkData>(nextPanel, shared_from_this());
}

std::vector<App::Vector2i> GridRouteReverseLinkData::Cells() const {
    std::vector<App::Vector2i> cells(m_ParentLinkNum);
    // Fills from the back and leaves out the start: for A, B, C the tail C has number 2 and goes
    // to index 1, B to index 0.
    for (const auto* node = this; node->m_ParentLink; node = node->m_ParentLink.get()) {
        cells[node->m_ParentLinkNum - 1] = node->m_GridPanelObject->Cell();
    }
    return cells;
}

RouteNode GridRouteDataList::FindTargetPanelRoute(const GridPanel* panel, int targetNum, int& num) const {
    num = -1;
    RouteNode best;
    for (const GridTargetRouteData& target : RouteList) {
        for (const RouteNode& tail : target.Routes) {
            for (RouteNode node = tail; node; node = node->ParentLink()) {
                if (node->GridPanelObject() != panel) continue;
                const int distance = node->GetParentLinkNum();
                if (distance == targetNum) {
                    num = distance;
                    return node;
                }
                if (best && distance >= num) continue;
                best = tail;
                num = distance;
                break;
            }
        }
    }
    // With targetNum 3 and the panel at 6 on a walk of 8, num stays 6 and the node at 4 is
    // returned. A walk shorter than that is returned whole.
    while (best && best->GetParentLinkNum() > targetNum + 1) {
        best = best->ParentLink();
    }
    return best;
}

} // namespace Grid
