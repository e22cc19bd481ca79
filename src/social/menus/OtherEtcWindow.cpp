/*
 * Opens one web document for each button, in the shared web-page dialog. Three addresses are a
 * fixed page name joined to the notice address; the two privacy pages come whole from the master
 * texts. All buttons meet in OpenWebView, where m_IsPlaying lets one page through at a time.
 */
#include "social/menus/OtherEtcWindow.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "net/NetWorkURL.h"
#include "social/web/WebViewDisplayWindow.h"
#include "ui/screens/Dialogs.h"

DESCRIBE(OtherEtcWindow, MenuDialogBase) {
    HANDLER(OnAgreementButton);
    HANDLER(OnPrivacyPolicyButton);
    HANDLER(OnLicenseButton);
    HANDLER(OnCreditButton);
    HANDLER(OnAppPrivacyPolicyButton);
}

namespace {

/// An address that the master texts hold, read from the web site's root; empty without the master data.
std::string AddressOf(int textId) {
    const auto& master = MasterDataManager::Instance();
    // A missing text gives the same empty address as missing master data; the caller opens the
    // dialog with it all the same.
    if (!master || !master->GetTextExist(TextCategory::Home, textId)) return {};
    return master->GetText(TextCategory::Home, textId, false);
}

} // namespace

void OtherEtcWindow::Open(const DialogValue& arg) {
    MenuDialogBase::Open(arg);
    m_IsPlaying = false;
}

void OtherEtcWindow::OnAgreementButton() {
    // The page name is joined on directly, so the notice address has to bring its own closing
    // separator.
    OpenWebView("利用規約", NetWorkURL::GetURLNotice() + "bylaw.html");
}

void OtherEtcWindow::OnPrivacyPolicyButton() {
    OpenWebView("プライバシーポリシー", AddressOf(MasterTextHomeDefine::OTHER_PRIVACY_URL));
}

void OtherEtcWindow::OnLicenseButton() {
    OpenWebView("ライセンス表記", NetWorkURL::GetURLNotice() + "license.html");
}

void OtherEtcWindow::OnCreditButton() {
    OpenWebView("クレジット", NetWorkURL::GetURLNotice() + "credit.html");
}

void OtherEtcWindow::OnAppPrivacyPolicyButton() {
    OpenWebView("利用者情報外部送信について", AddressOf(MasterTextHomeDefine::OTHER_AU_PRIVACY_URL));
}

void OtherEtcWindow::OpenWebView(std::string name, std::string url) {
    if (!m_IsPlaying) StartRoutine(ShowPage(std::move(name), std::move(url)));
}

// Takes its strings by value, so that they live in the coroutine while the dialog is up. The guard
// lasts until ShowDialog returns, which blocks the other buttons for that time.
Routine OtherEtcWindow::ShowPage(std::string name, std::string url) {
    const Guard playing = Hold(m_IsPlaying);
    const WebViewDisplayWindow::OpenParameter page{.TitleName = name, .URL = url};
    co_await ShowDialog(MenuDialogId::WebView, DialogParameter::With(page));
}
