#include "board/chance/PresentBalloon.h"

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "ui/hud/ItemGetDialog.h"
#include "ui/screens/Dialogs.h"

// The balloon rises from above the player's head: from the feet it would hide the figure that it gives to.
Routine OpenItemGetDialog(int itemId, int amount) {
    const ItemGetDialog::OpenParameter present{
        [] { return GameCameraControllerUtil::GetPlayerOverheadScreenPosition(); }, itemId, amount};
    co_await ShowDialog(MenuDialogId::ItemGet, DialogParameter::With(present), false);
}
