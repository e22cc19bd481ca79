#pragma once

#include "data/master/map/MasterMapGridDataEntry.h"
#include "foundation/Engine.h"

namespace engine {
class DataAsset;
class Image;
class Text;
} // namespace engine

/// One cell of the map viewer: a square coloured by the cell's kind, 20 units to a cell.
class TestGridPanel : public Component {
public:
    static constexpr float CellSize = 20;

    void Initialize(const MasterData::MasterMapGridData& cell);

private:
    DESCRIBED;

    Ref<Image> m_Pannel;
    Ref<Text> m_Text;
};

/// The map viewer of the test scene "MapViewer": a panel for each cell of its map, and a line for each link.
class TestFieldMapController : public Component {
public:
    size_t PanelCount() const { return m_PannelRoot ? m_PannelRoot->Children().size() : 0; }
    size_t LineCount() const { return m_LineRoot ? m_LineRoot->Children().size() : 0; }

protected:
    void OnStarted() override;

private:
    DESCRIBED;

    void PlacePanel(const MasterData::MasterMapGridData& cell);
    void PlaceLine(const MasterData::MasterMapGridData& from, const MasterData::MasterMapGridData& to);

    Ref<Object> m_PanelTemplate;
    Ref<Object> m_Line;
    /// The map, as a data asset; it becomes m_Entry at start.
    AssetPtr<DataAsset> m_Map;
    MasterData::MasterMapGridDataEntry m_Entry;
    Ref<Object> m_PannelRoot;
    Ref<Object> m_LineRoot;
};
