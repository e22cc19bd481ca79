/*
 * Passes the id and the new mark of the one prize to its display and hides the caution text, if
 * the template has one.
 */
#include "shops/gacha/result/GachaSingleResultWindow.h"

#include "engine/scene/Describe.h"
#include "shops/gacha/result/GachaItemDataDisplay.h"

DESCRIBE(GachaSingleResultWindow, MenuDialogBase) {
    FIELD(m_ItemDataDisplay);
    OPTIONAL_FIELD(m_CautionNoticeText);
}

void GachaSingleResultWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    if (!param) return;
    m_ItemDataDisplay->Setup(param->ItemData.MasterId, param->ItemData.IsNew);
    if (m_CautionNoticeText) m_CautionNoticeText->SetActive(false);
}
