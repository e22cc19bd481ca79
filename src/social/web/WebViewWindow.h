#pragma once

#include "foundation/Engine.h"

namespace engine {
class WebView;
} // namespace engine

/// A web view that is placed by hand, on an object that covers the screen. It starts hidden, and opens the links that
/// leave its site in the browser.
class WebViewWindow : public Component {
public:
    void SetUrl(std::string url);
    /// See WebViewSetting::GetMargins.
    void SetRect(const Rect& rect);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool isVisible);

    void OnCreated() override;

    /// True for an address that the browser may open: http:// or https://.
    static bool IsWebAddress(const std::string& url);

private:
    Ref<WebView> m_WebView;
    std::string m_Url;
};
