/*
 * Answers a touch with the recycling shop, or with a notice that it is closed while some region is
 * still locked.
 */
#include "board/turn/grid/GridRecycleCEvent.h"

#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "shops/ShopInstantDialog.h"
#include "shops/recycle/RecyclingShopWindow.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(GridRecycleCEvent, Component) {}

Routine GridRecycleCEvent::ExecuteTouch(bool, float) {
    if (MyBoard().IsAreaOpened(AreaDefs::Region::All)) {
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::RecyclingShop, {},
                                                  DialogParameter::With(RecyclingShopWindow::OpenParameter{}));
    } else {
        ShopInstantDialog::OpenRecycleShopClosed();
    }
    // Neither window is awaited, so the board's task ends a frame later.
    co_await NextFrame();
}
