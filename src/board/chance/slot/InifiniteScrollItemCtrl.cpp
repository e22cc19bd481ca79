/*
 * Passes each element that a strip binds to the display inside the cell. The strip calls it
 * directly for the first cells, and through the event it joins in OnPostSetupItems for those that
 * wrap around later.
 */
#include "board/chance/slot/InifiniteScrollItemCtrl.h"

#include "board/chance/slot/RouletteItemDisplay.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"

DESCRIBE(InifiniteScrollItemCtrl, Component) {}

// A scroll view around the strip must not pull the endless content back.
void InifiniteScrollItemCtrl::OnPostSetupItems() {
    if (const Ref<InfiniteScroll> strip = GetObject().Get<InfiniteScroll>()) {
        strip->onUpdateItem.Add(Ref(this), [this](MasterData::MasterRouletteData::ReelElemData element,
                                                  Ref<Object> cell) { OnUpdateItem(element, cell); });
    }
    if (const Ref<ScrollView> view = GetObject().GetInParents<ScrollView>())
        view->movement = ScrollMovement::Unrestricted;
}

void InifiniteScrollItemCtrl::OnUpdateItem(const MasterData::MasterRouletteData::ReelElemData& element,
                                           Ref<Object> cell) {
    // Setup copies the element, so the pointer need only last for this call. A cell without a
    // display is left as it is.
    if (const Ref<RouletteItemDisplay> display = cell->GetInChildren<RouletteItemDisplay>()) display->Setup(&element);
}
