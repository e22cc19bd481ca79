/*
 * Takes the title and the address from the opening parameter; without one, the constructor's news
 * list stays set.
 */
#include "social/web/WebViewDisplayWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(WebViewDisplayWindow, WebPageDialog) {}

void WebViewDisplayWindow::SetCustomParam(const DialogValue& arg) {
    const auto* page = arg.As<OpenParameter>();
    if (!page) return;
    m_url = page->URL;
    m_TopText->SetPlainText(page->TitleName);
}
