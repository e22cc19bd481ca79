#pragma once

#include "foundation/SingletonComponent.h"

/// Queues harvests and sends them to the server.
class DecoHarvestCastManager : public App::SingletonComponent<DecoHarvestCastManager> {
public:
    int GetQueueingItemCount(int itemId) const;
};
