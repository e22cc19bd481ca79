#pragma once

#include "foundation/Engine.h"

class GridPanel;
class GridSymbol;

/// A marker on a cell: a destination's balloon, a barrier or a cloud. It makes the model of its kind, and goes when
/// that has ended.
class GridPanelSymbol : public Component {
public:
    enum class SymbolType { Goal, MultiGoal, RoadClosed, AreaClosed };

    void InitializeGrid(SymbolType symType, GridPanel* panelData, Vec3 offset);
    void Terminate();
    void Show();
    void Hide();

    bool IsIdle() const;
    SymbolType Type() const { return m_SymbolType; }
    GridPanel* Panel() const { return m_Panel; }

    void Update() override;

private:
    DESCRIBED;

    std::vector<Ref<Object>> m_Model; ///< By SymbolType.
    GridPanel* m_Panel = nullptr;
    SymbolType m_SymbolType{};
    Ref<GridSymbol> m_Compo;
    bool m_Suicide = false;
};
