/*
 * Fills an alert panel and runs the action of the button that is pressed. Show switches the panel
 * on and passes through UpdateContent, which can also be called alone to change an alert in place.
 * The titles decide in ShowButtons which buttons appear, and either press ends by switching the
 * panel off.
 */
#include "ui/screens/system/MenuAlertView.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(MenuAlertView, UIViewController) {
    FIELD(m_TitleText);
    FIELD(m_MessageText);
    FIELD(m_CancelButton);
    FIELD(m_CancelButtonLabel);
    FIELD(m_RunButton);
    FIELD(m_RunButtonLabel);
    HANDLER(OnPressCancelButton);
    HANDLER(OnPressDecideButton);
}

void MenuAlertView::Show(const std::string& title, const std::string& message, const Options& options) {
    GetObject().SetActive(true);
    UpdateContent(title, message, options);
}

void MenuAlertView::UpdateContent(const std::string& title, const std::string& message, const Options& options) {
    m_TitleText->SetText(title);
    m_MessageText->SetText(message);
    // The empty cancel title hides that button. Returning here skips the delegates below.
    if (!options) return ShowButtons("", "OK");

    ShowButtons(options->m_CancelButtonTitle, options->m_RunButtonTitle);
    m_CancelButtonDelegate = options->m_CancelButtonDelegate;
    m_RunButtonDelegate = options->m_RunButtonDelegate;
}

void MenuAlertView::ShowButtons(const std::string& cancelTitle, const std::string& runTitle) {
    // The parent goes off only when both titles are empty. With "" and "OK" it stays on and just
    // the run button shows.
    m_CancelButton->Parent()->SetActive(!cancelTitle.empty() || !runTitle.empty());
    m_CancelButton->SetActive(!cancelTitle.empty());
    m_CancelButtonLabel->SetText(cancelTitle);
    m_RunButton->SetActive(!runTitle.empty());
    m_RunButtonLabel->SetText(runTitle);
}

void MenuAlertView::OnPressCancelButton() {
    m_CancelButtonDelegate();
    GetObject().SetActive(false);
}

void MenuAlertView::OnPressDecideButton() {
    m_RunButtonDelegate();
    GetObject().SetActive(false);
}
