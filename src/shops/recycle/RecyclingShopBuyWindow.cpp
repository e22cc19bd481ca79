/*
 * Runs the two windows around a trade: one that asks for confirmation and one that shows the
 * result. Both take their record through SetCustomParam and let the item panel draw it. The
 * confirming window keeps its copy, because OnExecuteButton later relies on the shortage and
 * excess that the panel found. The trade itself is not sent here; the window only closes with the
 * answer.
 */
#include "shops/recycle/RecyclingShopBuyWindow.h"

#include "app/tutorial/TutorialManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "shops/ShopInstantDialog.h"
#include "shops/recycle/RecyclingItemInfoDisplay.h"
#include "ui/screens/MenuUtility.h"

DESCRIBE(RecyclingShopBuyWindow, MenuDialogBase) {
    FIELD(m_ItemInfoDisplay);
    HANDLER(OnExecuteButton);
    HANDLER(OnCancelButton);
}

DESCRIBE(RecyclingShopBuyResultWindow, MenuDialogBase) {
    FIELD(m_MessageText);
    FIELD(m_ItemInfoDisplay);
}

void RecyclingShopBuyWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // Without a fitting parameter m_ItemData is left as it was; if it is still empty, the execute
    // button does nothing.
    if (!param) return;
    m_ItemData = param->ItemData;
    // Works on the stored copy, so that the IsExcess it sets is there when the button is pressed.
    m_ItemInfoDisplay->Setup(*m_ItemData);
}

void RecyclingShopBuyWindow::OnExecuteButton() {
    if (!m_ItemData) return;
    // Shortage is checked before excess, so a trade with both problems reports the shortage.
    // Either way the method returns before closing with Yes.
    if (m_ItemInfoDisplay->IsShortage()) return ShopInstantDialog::OpenShotageDialog();
    if (m_ItemData->IsExcess) return ShopInstantDialog::OpenExcessDialog(m_ItemData->Id);
    // Reached only once both checks have passed, so a refused tap does not advance the tutorial.
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapVerifyBuy);
    CloseWith(CloseParameter{{DialogParameter::ResultType::Yes}, *m_ItemData, 1});
}

void RecyclingShopBuyResultWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    // Setup sorts the needs and sets IsExcess, so it needs a record it may change; the parameter
    // is read-only.
    RecycleShopItemData shown = param->ItemData;
    m_MessageText->SetText(
        Format(HomeText(MasterTextHomeDefine::ITEM_SHOP_BOUGHT), MenuUtility::GetRewardItemName(shown.Id)));
    m_ItemInfoDisplay->Setup(shown);
}
