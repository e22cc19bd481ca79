/*
 * Loads the address that a subclass has put in m_url once the opening animation ends, and blanks
 * the view before closing.
 */
#include "social/web/WebPageDialog.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/web/Url.h"
#include "engine/web/WebView.h"
#include "net/NetWorkURL.h"
#include "social/web/WebViewSetting.h"

DESCRIBE(WebPageDialog, MenuDialogBase) {
    FIELD(m_TopText);
    FIELD(m_webView);
    FIELD(m_url);
    HANDLER(OnCloseButton);
}

void WebPageDialog::OnOpenAnimEnd() {
    MenuDialogBase::OnOpenAnimEnd();
    // The exchange gives the old value, so a repeated call does not load again.
    if (std::exchange(m_IsOpenAnimEnd, true)) return;
    m_webView->userAgent = WebViewSetting::UserAgent;
    m_webView->Load(ResolveUrl(NetWorkURL::GetURLNotice(), m_url));
}

void WebPageDialog::OnCloseButton() {
    m_webView->Load("");
    CloseSelf();
}
