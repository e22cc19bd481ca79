#pragma once

#include "ui/screens/MenuDialogBase.h"

/// The documents page of the Other menu: the terms, the privacy policies, the licences and the credits, each shown in
/// the web-page dialog.
class OtherEtcWindow : public MenuDialogBase {
public:
    void Open(const DialogValue& arg) override;

    void OnAgreementButton();
    void OnPrivacyPolicyButton();
    void OnLicenseButton();
    void OnCreditButton();
    void OnAppPrivacyPolicyButton();

private:
    DESCRIBED;

    void OpenWebView(std::string name, std::string url);
    Routine ShowPage(std::string name, std::string url);

    bool m_IsPlaying = false;
};
