/*
 * Passes its own name to NotBuilt and sells nothing itself.
 */
#include "deco/sale/SaleFlows.h"

#include "foundation/NotBuilt.h"

engine::Routine SellAtServerPrice(GameDefs::RewardItemType, int) {
    NotBuilt("SellAtServerPrice");
    co_return;
}
