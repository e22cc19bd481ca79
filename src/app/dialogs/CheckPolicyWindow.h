#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class WebView;
} // namespace engine

/// The terms of use. Its buttons wake when the page has loaded, or after a few seconds without it.
class CheckPolicyWindow : public MenuDialogBase {
public:
    struct CloseParameter : DialogParameter::CloseParameter {
        bool Agreement = false;
    };

    void OnOpenAnimEnd() override;
    void OnYesButton();
    void OnNoButton();

private:
    DESCRIBED;

    Routine LoadPage();
    void OnLoadCallback(const std::string& url);

    Ref<WebView> m_WebView;
    Ref<Button> m_PolicyYesButton;
    Ref<Button> m_PolicyNoButton;
    bool m_IsOpenAnimEnd = false;
    bool m_IsPageLoaded = false;
};
