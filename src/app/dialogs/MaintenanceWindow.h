#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace engine {
class Button;
class WebView;
} // namespace engine

/// The web site's notice, shown when the server is under maintenance.
class MaintenanceWindow : public MenuDialogBase {
public:
    void OnOpenAnimEnd() override;
    void OnOkButton();

private:
    DESCRIBED;

    Ref<WebView> m_WebView;
    Ref<Button> m_CloseButton;
    bool m_IsOpenAnimEnd = false;
};
