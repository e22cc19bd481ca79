#include "board/chance/PresentBalloon.h"

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "ui/hud/ItemGetDialog.h"
#include "ui/screens/Dialogs.h"

Routine OpenItemGetDialog(int itemId, int amount) {
    const ItemGetDialog::OpenParameter present{GameCameraControllerUtil::GetPlayerScreenPosition, itemId, amount};
    co_await ShowDialog(MenuDialogId::ItemGet, DialogParameter::With(present), false);
}
