#pragma once

#include "social/web/WebPageDialog.h"

/// The dialog WebView, which shows any page under any title.
class WebViewDisplayWindow : public WebPageDialog {
public:
    struct OpenParameter {
        std::string TitleName{};
        /// A full address, or one from the web site's root.
        std::string URL{};
    };

    /// Until a parameter names a page, the window is set to the news list.
    WebViewDisplayWindow() { m_url = "news/list.html"; }

    void SetCustomParam(const DialogValue& arg) override;
};
