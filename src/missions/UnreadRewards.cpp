/*
 * Starts three list requests and hands back nothing, so a caller cannot await them.
 */
#include "missions/UnreadRewards.h"

#include "board/items/BoardItemCalls.h"
#include "deco/DecoListCalls.h"
#include "outfits/CordeCalls.h"

void ReadBackUnreadRewards() {
    CallAndForget<NetworkRequestBoardItemGet>();
    CallAndForget<NetworkRequestCrystalGet>();
    CallAndForget<NetworkRequestCordeListGet>();
}
