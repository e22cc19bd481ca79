#pragma once

#include "board/chance/slot/InfiniteScroll.h"

/// Connects a reel to its cells: each binding of a cell goes to the RouletteItemDisplay in it.
class InifiniteScrollItemCtrl : public Component, public IInfiniteScrollSetup {
public:
    void OnPostSetupItems() override;
    void OnUpdateItem(const MasterData::MasterRouletteData::ReelElemData& element, Ref<Object> cell) override;

private:
    DESCRIBED;
};
