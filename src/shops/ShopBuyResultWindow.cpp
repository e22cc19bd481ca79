/*
 * Fills the notice of a finished purchase from the item it is opened with, and leaves it as it was
 * when the argument has another type.
 */
#include "shops/ShopBuyResultWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "shops/ShopItemInfoDisplay.h"

DESCRIBE(ShopBuyResultWindow, MenuDialogBaseEx) {
    FIELD(m_MessageText);
    FIELD(m_ItemInfoDisplay);
}

void ShopBuyResultWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_ItemInfoDisplay->Setup(param->ItemData, 1);
    // ItemName reads the data that Setup has just stored.
    m_MessageText->SetText(Format(HomeText(MasterTextHomeDefine::ITEM_SHOP_BOUGHT), m_ItemInfoDisplay->ItemName()));
}
