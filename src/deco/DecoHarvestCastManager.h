#pragma once

#include "foundation/SingletonComponent.h"

/// Queues harvests and sends them to the server.
class DecoHarvestCastManager : public App::SingletonComponent<DecoHarvestCastManager> {
public:
    int GetQueueingItemCount(int itemId) const;
    /// Sends the reap-all of these decorations.
    void AddQueuesAutoHarvest(const std::vector<int>& uniqueIds);
    bool IsFlushing() const;
    bool IsKaritoriSuccess() const;
    /// Sends the queued harvests now, before the player leaves this map.
    void FlushQueue();
};
