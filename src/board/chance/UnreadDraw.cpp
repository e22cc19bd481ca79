#include "board/chance/UnreadDraw.h"

#include "board/items/BoardItemCalls.h"
#include "board/turn/BoardStage.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/MasterDataManager.h"
#include "deco/DecoHarvestCastManager.h"
#include "deco/DecoListCalls.h"
#include "engine/scene/Waits.h"
#include "ui/screens/Dialogs.h"

namespace {

/// The list is read once every harvest has reached the server: one still on its way would come back ripe.
Routine ReadDecorationsAgain() {
    DecoHarvestCastManager& harvests = *DecoHarvestCastManager::Instance();
    harvests.FlushQueue();
    co_await Until(
        [&harvests] { return harvests.QueueingCount() == 0 && !harvests.IsSending() && !harvests.IsFlushing(); });
    co_await Call<NetworkRequestDecoListGet>();
}

} // namespace

Routine ReadBackAnUnreadDraw(int message) {
    co_await Call<NetworkRequestBoardItemGet>();
    co_await Call<NetworkRequestCrystalGet>();
    co_await ReadDecorationsAgain();
    co_await Call<NetworkRequestBoardItemEffect>();
    Hud().UpdateItemIcon();
    co_await ShowMessage("", HomeText(message));
}
