#include "deco/DecoInfo.h"

#include "foundation/NotBuilt.h"

void DecoInfo::Harvest(bool, bool, bool) {
    NotBuilt("DecoInfo::Harvest");
}
