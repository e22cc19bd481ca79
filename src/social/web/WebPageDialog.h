#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class WebView;
} // namespace engine

/// A window round a web page, which it loads once it has finished opening.
class WebPageDialog : public MenuDialogBase {
public:
    void OnOpenAnimEnd() override;
    void OnCloseButton();

protected:
    Ref<Text> m_TopText;
    /// A full address, or one from the web site's root.
    std::string m_url;

private:
    DESCRIBED;

    Ref<WebView> m_webView;
    bool m_IsOpenAnimEnd = false;
};
