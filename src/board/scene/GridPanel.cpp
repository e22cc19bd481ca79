/*
 * Data() calls NotBuilt and then returns null, so callers must test the pointer.
 */
#include "board/scene/GridPanel.h"

#include "foundation/NotBuilt.h"

const MasterData::MasterMapGridData* GridPanel::Data() const {
    NotBuilt("GridPanel::Data");
    return nullptr;
}
