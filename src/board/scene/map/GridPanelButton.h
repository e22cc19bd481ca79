#pragma once

#include "board/scene/map/MapStamp.h"
#include "data/master/map/MasterMapGridData.h"

class GridEvent;
class GridPanel;
namespace engine {
class BoxCollider2D;
}

/// The drawn, tappable panel of a cell. It carries the event of the type that it shows, and wears a ring while the
/// player may choose it. After a change of type, the caller recalculates the batch.
class GridPanelButton : public Component {
public:
    enum class EffectType { Circle, Square };

    void InitializeGrid(const MasterData::MasterMapGridData& gridData, GridPanel* panelData,
                        Ref<MapDrawer> batchDrawer);
    /// For a shop that stands on the land, off the roads.
    void InitializeNoPanelGrid(const MasterData::MasterMapGridData& gridData, Ref<MapDrawer> batchDrawer);

    void Reserve(bool flg);
    /// Shows it as the chosen target, until the player's piece arrives.
    void Mark();
    void UnMark();

    /// A used-up panel stays as it is.
    void TemporaryChangeButton(MasterData::GridType eventType);
    void ResetButton();

    bool isReserve() const { return m_IsReserve; }
    /// The type that it shows now.
    MasterData::GridType gridType() const { return m_DispType; }
    /// Never null.
    const MasterData::MasterMapGridData* Data() const { return &m_Data; }
    GridPanel* Panel() const { return m_Panel; }
    Ref<GridEvent> gridEvent() const { return m_Event; }
    Vec3 screenPos() const;
    /// Where its ring lies on the screen while it is reserved, at the ring's size between two pulses; empty otherwise.
    Rect RingScreenRect() const;

    void Update() override;

private:
    DESCRIBED;

    bool IsUsedUp() const;
    MasterData::MasterMapGridData RecordAs(MasterData::GridType type) const;
    void InitializeButton(const MasterData::MasterMapGridData& record);
    void RefreshTapArea();
    void ShowRing();
    void RemoveRing();
    void EndReaction();
    bool IsPlayerHere() const;

    Ref<BoxCollider2D> m_Collider;
    std::vector<Ref<Object>> m_RingTemplates; ///< By EffectType.
    Ref<Object> m_ReactionTemplate;

    MasterData::MasterMapGridData m_Data;
    GridPanel* m_Panel = nullptr;
    MasterData::GridType m_DispType{};
    Ref<GridEvent> m_Event;
    Ref<MapDrawer> m_BatchDrawer;
    MapPiece m_BatchObject;
    Ref<Object> m_EffectObj;
    Ref<Object> m_ReactionObj;
    bool m_IsReserve = false;
    bool m_ReactionDead = false;
    bool m_Mark = false;
};
