/*
 * Loads the terms page once the opening animation has ended, then closes with the player's answer.
 * LoadPage enables both buttons, and each handler closes the window with a result type and a
 * matching Agreement flag.
 */
#include "app/dialogs/CheckPolicyWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/web/WebView.h"
#include "net/NetWorkURL.h"

DESCRIBE(CheckPolicyWindow, MenuDialogBase) {
    FIELD(m_WebView);
    FIELD(m_PolicyYesButton);
    FIELD(m_PolicyNoButton);
    HANDLER(OnYesButton);
    HANDLER(OnNoButton);
}

void CheckPolicyWindow::OnOpenAnimEnd() {
    MenuDialogBase::OnOpenAnimEnd();
    if (!std::exchange(m_IsOpenAnimEnd, true)) StartRoutine(LoadPage());
}

void CheckPolicyWindow::OnYesButton() {
    PlaySEOnDecide();
    CloseWith(CloseParameter{{DialogParameter::ResultType::Yes}, true});
}

void CheckPolicyWindow::OnNoButton() {
    PlaySEOnCancel();
    CloseWith(CloseParameter{{DialogParameter::ResultType::No}, false});
}

void CheckPolicyWindow::OnLoadCallback(const std::string& /*url*/) {
    m_IsPageLoaded = true;
}

Routine CheckPolicyWindow::LoadPage() {
    constexpr float PatienceSeconds = 5;
    // Subscribed before Load, so that a page which finishes at once is not missed.
    m_WebView->loaded.Add(this, &CheckPolicyWindow::OnLoadCallback);
    m_WebView->Load(NetWorkURL::GetURLNotice() + "bylaw.html");

    const double deadline = Time::Now() + PatienceSeconds;
    // A page that never loads cannot trap the player: opened at 100, the wait ends at 105.
    co_await Until([&] { return m_IsPageLoaded || Time::Now() >= deadline; });
    m_PolicyYesButton->interactable = true;
    m_PolicyNoButton->interactable = true;
}
