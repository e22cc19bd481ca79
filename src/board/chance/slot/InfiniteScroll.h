#pragma once

#include "data/master/records/MasterRouletteData.h"
#include "foundation/Engine.h"

#include <deque>

/// What a component on the strip's object does for its cells: binds one to an element, and joins in once all the
/// cells are made.
class IInfiniteScrollSetup {
public:
    virtual ~IInfiniteScrollSetup() = default;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(const MasterData::MasterRouletteData::ReelElemData& element, Ref<Object> cell) = 0;
};

/// An endless strip that rolls downwards past its object's origin, on a fixed set of cells. Its places are numbered
/// upwards from 0, and show the reel's elements over and over. The set-up components on its object bind the cells.
class InfiniteScroll : public Component {
public:
    static constexpr int NoTarget = -1;
    /// Raised with the element and the cell whenever a cell is bound anew as it wraps around.
    using OnItemPositionChange = Event<MasterData::MasterRouletteData::ReelElemData, Ref<Object>>;

    /// `hit` is the index of the element on which the strip is to stop.
    void LoadData(const MasterData::MasterRouletteData& data, int hit);

    OnItemPositionChange onUpdateItem;

protected:
    /// How far the strip has rolled. Place n is at the origin when this is n cells.
    float AnchoredPosition() const { return m_Rolled; }
    float ItemSize() const;
    int ReelLength() const { return static_cast<int>(m_ReelDataList.size()); }
    /// The highest place that has a cell.
    int HeadPlace() const { return m_currentItemNo; }
    void RollBy(float distance);
    /// The cell at a place, when one is there.
    Ref<Object> CellAt(int place) const;

    std::vector<MasterData::MasterRouletteData::ReelElemData> m_ReelDataList;
    int m_TargetId = NoTarget;

private:
    DESCRIBED;

    const MasterData::MasterRouletteData::ReelElemData& ElementAt(int place) const;
    void PutAtHead(const Ref<Object>& cell);
    void UpdateItems();

    Ref<Object> m_ItemBase;
    int m_instantateItemCount = 5;
    /// From the top down.
    std::deque<Ref<Object>> m_itemList;
    int m_currentItemNo = 0;
    float m_Rolled = 0;
};
