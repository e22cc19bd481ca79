#include "deco/DecoHarvestCastManager.h"

#include "foundation/NotBuilt.h"

int DecoHarvestCastManager::GetQueueingItemCount(int) const {
    NotBuilt("DecoHarvestCastManager::GetQueueingItemCount");
    return 0;
}
