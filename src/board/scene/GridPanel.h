#pragma once

#include "foundation/Engine.h"

namespace MasterData {
struct MasterMapGridData;
}

/// The panel of one map cell.
class GridPanel : public Component {
public:
    const MasterData::MasterMapGridData* Data() const;
};
