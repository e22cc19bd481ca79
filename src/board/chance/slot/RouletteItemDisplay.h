#pragma once

#include "board/chance/slot/InfiniteScrollItemBase.h"
#include "data/master/records/MasterRouletteData.h"

namespace engine {
class Text;
} // namespace engine

/// One cell of a reel: a signed amount of coins.
class RouletteItemDisplay : public InfiniteScrollItemBase<MasterData::MasterRouletteData::ReelElemData> {
public:
    /// Without an element the cell shows no coins.
    void Setup(const MasterData::MasterRouletteData::ReelElemData* element) override;

    const MasterData::MasterRouletteData::ReelElemData& ElemData() const { return m_ReelElemData; }

private:
    DESCRIBED;

    Ref<Text> m_ValueText;
    Color m_PlusColor{0, 1, 0, 1};
    Color m_MinusColor{1, 0, 0, 1};
    MasterData::MasterRouletteData::ReelElemData m_ReelElemData;
};
