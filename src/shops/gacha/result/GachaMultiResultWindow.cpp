/*
 * Deals the prizes out to the displays by place, the first prize to the first display, and hides
 * the displays left over.
 */
#include "shops/gacha/result/GachaMultiResultWindow.h"

#include "engine/scene/Describe.h"
#include "shops/gacha/result/GachaItemDataDisplay.h"

DESCRIBE(GachaMultiResultWindow, MenuDialogBase) {
    FIELD(m_ItemList);
    OPTIONAL_FIELD(m_CautionNoticeText);
}

void GachaMultiResultWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    const std::vector<GachaResultItemData>& prizes = param->ItemDataList;
    // Every display without a prize is hidden, so that none shows what its template holds.
    for (size_t index = 0; index < m_ItemList.size(); ++index) {
        const bool isShown = index < prizes.size();
        m_ItemList[index]->GetObject().SetActive(isShown);
        // Ten prizes on eleven displays leave index 10 hidden, and prizes[10], which does not
        // exist, is not read.
        if (isShown) m_ItemList[index]->Setup(prizes[index].MasterId, prizes[index].IsNew);
    }
    if (m_CautionNoticeText) m_CautionNoticeText->SetActive(false);
}
