#include "deco/DecoHarvestCastManager.h"

#include "foundation/NotBuilt.h"

int DecoHarvestCastManager::GetQueueingItemCount(int) const {
    NotBuilt("DecoHarvestCastManager::GetQueueingItemCount");
    return 0;
}

void DecoHarvestCastManager::AddQueuesAutoHarvest(const std::vector<int>&) {
    NotBuilt("DecoHarvestCastManager::AddQueuesAutoHarvest");
}

bool DecoHarvestCastManager::IsFlushing() const {
    NotBuilt("DecoHarvestCastManager::IsFlushing");
    return false;
}

bool DecoHarvestCastManager::IsKaritoriSuccess() const {
    NotBuilt("DecoHarvestCastManager::IsKaritoriSuccess");
    return false;
}

void DecoHarvestCastManager::FlushQueue() {
    NotBuilt("DecoHarvestCastManager::FlushQueue");
}
