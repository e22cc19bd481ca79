#pragma once

#include "board/scene/map/MapStamp.h"

/// The boulders on a cell of undeveloped land, as one piece of the land's batch.
class GridPanelBlock {
public:
    enum class ObjType { Block, AdsEnable, AdsDisable };

    /// The caller recalculates the batch.
    void Initialize(ObjType kind, int x, int y, bool hFlip, Ref<MapDrawer> batchDrawer);
    void Remove();

    int mapID() const { return App::ToMapId(m_Pos); }

private:
    Ref<MapDrawer> m_BatchDrawer;
    MapPiece m_BatchObject;
    App::Vector2i m_Pos;
};
