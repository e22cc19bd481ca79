/*
 * Fills the purchase question from an OpenParameter and returns the player's answer. The buttons
 * and the Android back button end in Decide, which stores the result and closes the window; Close
 * then hands back m_Result, which starts as No.
 */
#include "shops/money/BuyGlobalShopItemNoticeWindow.h"

#include "data/defs/MenuDefs.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/ImageSelector.h"

DESCRIBE(BuyGlobalShopItemNoticeWindow, MenuDialogBase) {
    FIELD(m_SetNameText);
    OPTIONAL_FIELD(m_SetDetailText);
    FIELD(m_UseResourceText);
    FIELD(m_UseResourceIcon);
    FIELD(m_UseResourceIconImage);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
    HANDLER(OnCloseButton);
}

void BuyGlobalShopItemNoticeWindow::SetCustomParam(const DialogValue& arg) {
    const auto* notice = arg.As<OpenParameter>();
    if (!notice) return;
    m_UseResourceText->SetText(notice->PaymentResult);
    m_SetNameText->SetText(notice->SetName);
    const bool hasIcon = notice->PriceType == 0 || notice->PriceType == 1;
    m_UseResourceIconImage->SetActive(hasIcon);
    if (hasIcon) m_UseResourceIcon->Apply(notice->PriceType == 0 ? MenuDefs::NameCoin : MenuDefs::NameGem);
    if (!m_SetDetailText) return;
    std::string lines;
    for (const std::string& line : notice->BuyItemsAndNums) {
        // The break goes in front of a line once there is text, so the list does not end in an
        // empty line.
        lines += (lines.empty() ? "" : "\n") + line;
    }
    m_SetDetailText->SetText(lines);
}

void BuyGlobalShopItemNoticeWindow::Decide(DialogParameter::ResultType result) {
    // The first press wins: exchange returns the old flag, so a second tap while the window closes
    // cannot change the result.
    if (std::exchange(m_IsDecided, true)) return;
    m_Result.Result = result;
    CloseSelf();
}

DialogValue BuyGlobalShopItemNoticeWindow::Close() {
    MenuDialogBase::Close();
    return m_Result;
}
