#pragma once

#include "board/scene/map/GridPanelSymbol.h"
#include "board/scene/map/MapStamp.h"
#include "data/master/map/MasterMapGridData.h"

class GridEvent;
class GridPanelButton;
struct UserBoardRouteData;

/// One cell of the road network, or one tile of the layout grid. Operations on its button do nothing when it has none.
class GridPanel {
public:
    /// Whether a search makes the panels that it finds selectable.
    enum class ReserveTypes { DEFAULT, NPC };

    explicit GridPanel(MasterData::MasterMapGridData data) : m_Data(std::move(data)) {}

    static Color GetColor(int colorCode);

    /// Draws its piece of road, and of the line that is shown while a route is chosen.
    void InitializeGrid(MapDrawer& batchDrawer, MapDrawer& lineBatchDrawer) const;
    /// Draws it, or draws it again, as a tile in the colour of its land's rank.
    void UpdateLayout(MapDrawer& batchDrawer);

    /// Never null.
    const MasterData::MasterMapGridData* Data() const { return &m_Data; }
    App::Vector2i Cell() const { return m_Data.pos; }
    /// Its record on the shown board; null when there is none.
    UserBoardRouteData* UserData() const;
    bool IsRoad() const { return MasterData::GridTypeExtensions::IsRoute(m_Data.type); }
    /// Whether a walk may use it: it has no barrier and, with `areaCheck`, lies in an open region.
    bool IsGridActive(bool areaCheck) const;
    bool HasSymbol(GridPanelSymbol::SymbolType type) const;

    void Reserve(bool flg) const;
    void Mark() const;
    void UnMark() const;
    void TemporaryChangeGrid(MasterData::GridType eventType) const;
    void ResetGrid() const;
    Ref<GridEvent> gridEvent() const;
    bool IsForceStop() const;

    Ref<GridPanelButton> childButton;
    Ref<GridPanelSymbol> childSymbol;

private:
    /// The road's picture, or its rainbow over the sea.
    void InitializeRoute(MapDrawer& batchDrawer) const;
    /// The picture of the line along the road.
    void InitializeLine(MapDrawer& lineBatchDrawer) const;

    MasterData::MasterMapGridData m_Data;
    MapPiece m_BatchObject;
};
