/*
 * Shows a web page on a child object that is placed by margins in screen pixels. OnCreated builds
 * the view and has to run first, since the other methods use it unchecked. The address is kept as
 * well as loaded, because SetVisibility loads it again when the view appears.
 */
#include "social/web/WebViewWindow.h"

#include "app/platform/OpenURLWrapper.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Strings.h"
#include "engine/web/WebView.h"
#include "social/web/WebViewSetting.h"

DESCRIBE(WebViewWindow, Component) {}

void WebViewWindow::OnCreated() {
    const Ref<Object> view = Object::Create("WebView", &GetObject());
    view->SetActive(false);
    RectTransform::Of(*view).Stretch();
    m_WebView = view->Add<WebView>();
    m_WebView->userAgent = WebViewSetting::UserAgent;
    m_WebView->linkTapped.Add(this, [](const std::string& url) {
        if (IsWebAddress(url)) OpenURLWrapper::OpenURL(url);
    });
}

// A page may name any scheme; only web pages are handed to the browser.
bool WebViewWindow::IsWebAddress(const std::string& url) {
    const std::string lower = engine::ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

void WebViewWindow::SetUrl(std::string url) {
    m_Url = std::move(url);
    m_WebView->Load(m_Url);
}

void WebViewWindow::SetRect(const Rect& rect) {
    const auto [left, top, right, bottom] = WebViewSetting::GetMargins(rect);
    SetMargins(left, top, right, bottom);
}

void WebViewWindow::SetMargins(int left, int top, int right, int bottom) {
    const Vec2 screen = Service<Screen>().Size();
    RectTransform& view = RectTransform::Of(m_WebView->GetObject());
    // Anchors are fractions of the screen, with y counted from the bottom: a left margin of 100 on
    // a width of 1000 gives 0.1. The zero offsets then hold the edges exactly on the anchors.
    view.SetAnchors(Vec2(left, bottom) / screen, 1.0f - Vec2(right, top) / screen);
    view.SetOffsets(Vec2(0), Vec2(0));
}

void WebViewWindow::SetVisibility(bool isVisible) {
    // Showing a view that is already shown must not load its page again.
    if (isVisible == m_WebView->GetObject().IsActiveSelf()) return;
    m_WebView->GetObject().SetActive(isVisible);
    // A hidden view fetches nothing.
    if (isVisible) m_WebView->Load(m_Url);
}
