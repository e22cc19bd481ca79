/*
 * Binds the close handler of a notice that reads no parameter.
 */
#include "outfits/shop/CordeShopPurchaseResultWindow.h"

#include "engine/scene/Describe.h"

DESCRIBE(CordeShopPurchaseResultWindow, MenuDialogBase) {
    HANDLER(OnCloseButton);
}
