#pragma once

#include "data/master/records/MasterRouletteData.h"
#include "foundation/Engine.h"

#include <deque>

class RouletteItemDisplay;

/// An endless strip that rolls downwards past its object's origin, on a fixed set of cells. Its places are numbered
/// upwards from 0, and show the reel's elements over and over.
class InfiniteScroll : public Component {
public:
    static constexpr int NoTarget = -1;

    /// `hit` is the index of the element on which the strip is to stop.
    void LoadData(const MasterData::MasterRouletteData& data, int hit);

protected:
    /// How far the strip has rolled. Place n is at the origin when this is n cells.
    float AnchoredPosition() const { return m_Rolled; }
    float ItemSize() const;
    int ReelLength() const { return static_cast<int>(m_ReelDataList.size()); }
    /// The highest place that has a cell.
    int HeadPlace() const { return m_currentItemNo; }
    void RollBy(float distance);

    std::vector<MasterData::MasterRouletteData::ReelElemData> m_ReelDataList;
    int m_TargetId = NoTarget;

private:
    DESCRIBED;

    void PutAtHead(const Ref<RouletteItemDisplay>& cell);
    void UpdateItems();

    Ref<Object> m_ItemBase;
    int m_instantateItemCount = 5;
    /// From the top down.
    std::deque<Ref<RouletteItemDisplay>> m_itemList;
    int m_currentItemNo = 0;
    float m_Rolled = 0;
};
