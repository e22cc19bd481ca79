/*
 * Shows a downloaded banner and keeps a tick that the player can toggle. SetCustomParam stores the
 * parameter and gives the image its address; the button flips the flag, and Close copies it into
 * the answer.
 */
#include "events/login/LoginBonusPickupWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "net/NetWorkURL.h"
#include "ui/widgets/UIRawImageDownload.h"

DESCRIBE(LoginBonusPickupWindow, MenuDialogBase) {
    FIELD(m_PickupRawImage);
    FIELD(m_CheckNeverReadImage);
    HANDLER(OnCheckNeverReadButton);
    HANDLER(OnTapClose);
}

void LoginBonusPickupWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_CloseParam = {};
}

void LoginBonusPickupWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // An argument of another type clears the stored parameter, and SetupBanner then leaves the
    // image untouched.
    m_CustomParam = param ? std::optional(*param) : std::nullopt;
    SetupBanner();
}

void LoginBonusPickupWindow::SetupBanner() {
    if (!m_PickupRawImage || !m_CustomParam) return;
    m_PickupRawImage->SetTextureURL(NetWorkURL::ImageURL(m_CustomParam->LoginBonusPickup.image_path));
}

void LoginBonusPickupWindow::OnOpenAnimEnd() {
    // The flag is raised on the first call, so a repeated call does not reach the base handler.
    if (std::exchange(m_IsOpenAnimEnd, true)) return;
    MenuDialogBase::OnOpenAnimEnd();
}

void LoginBonusPickupWindow::OnCheckNeverReadButton() {
    m_IsCheckNeverRead = !m_IsCheckNeverRead;
    if (m_CheckNeverReadImage) m_CheckNeverReadImage->color = Color::White().WithAlpha(m_IsCheckNeverRead ? 1 : 0);
}

DialogValue LoginBonusPickupWindow::Close() {
    MenuDialogBase::Close();
    m_CloseParam.NeverRead = m_IsCheckNeverRead;
    return m_CloseParam;
}
