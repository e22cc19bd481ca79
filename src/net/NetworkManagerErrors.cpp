// The error dialogs, and what follows when one is closed.
#include "net/NetworkManager.h"

#include "app/platform/OpenURLWrapper.h"
#include "board/scene/GameSceneController.h"
#include "data/user/UserDataManager.h"
#include "engine/host/Config.h"
#include "engine/util/Strings.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuManager.h"
#include "ui/screens/MenuSysManager.h"

void NetworkManager::CommonErrorCall(ErrorStatus code, const std::string& message, const NetWorkBase* transport) {
    QueueErrorDialog(code, message, transport ? HandleOf(*transport) : 0);
}

// Holds one entry for each code: three requests that time out share one dialog and three handles,
// and the first message is the one shown.
void NetworkManager::QueueErrorDialog(ErrorStatus code, const std::string& message, int handle) {
    auto error = std::ranges::find(m_ErrorList, code, &ErrorInfo::Status);
    if (error == m_ErrorList.end()) error = m_ErrorList.insert(error, {code, message});
    error->HandleList.push_back(handle);
}

// Works on the front entry alone, so dialogs come one after another. A queued entry has an empty
// Dialog, which counts as expired and so opens it.
void NetworkManager::UpdateErrorDialog() {
    if (m_ErrorList.empty()) return;
    ErrorInfo& error = m_ErrorList.front();
    if (error.DispState == ErrorInfo::DispStates::Closed) {
        // Moved out first, because the erase ends the reference, and a new failure with this code
        // then gets a dialog of its own.
        const ErrorInfo closed = std::move(error);
        m_ErrorList.erase(m_ErrorList.begin());
        OnErrorDialogClosed(closed);
    } else if (error.Dialog.expired() && MenuDialogManager::isExist()) {
        // Also when a shown dialog was destroyed without calling back.
        OpenErrorDialog(error);
    }
}

void NetworkManager::OpenErrorDialog(ErrorInfo& error) {
    // The callback owns this pointer, which gives it the code and tells UpdateErrorDialog that the
    // dialog still lives. The entry is looked up again by code on closing, since the list may have
    // moved its entries by then.
    const auto shownCode = std::make_shared<ErrorStatus>(error.Status);
    error.Dialog = shownCode;
    error.DispState = ErrorInfo::DispStates::Shown;
    const auto onClose = [this, shownCode](const DialogValue&) {
        const auto shown = std::ranges::find(m_ErrorList, *shownCode, &ErrorInfo::Status);
        if (shown != m_ErrorList.end()) shown->DispState = ErrorInfo::DispStates::Closed;
    };
    // A message may spell its line break as a backslash and an n; both become a real one.
    OpenMessage("", ReplaceAll(error.Message, "\\n", "\n"), {this, onClose});
}

void NetworkManager::OnErrorDialogClosed(const ErrorInfo& error) {
    const bool isFatal = NetWorkError::IsFatalError(error.Status);
    for (const int handle : error.HandleList) {
        if (isFatal) {
            EndWith(handle, error.Status);
        } else {
            RetrySet(handle, error.Status);
        }
    }
    if (!isFatal) return;

    if (error.Status == ErrorStatus::USER_ID_REJECT) MyData().AllClearSaveData();
    if (error.Status == ErrorStatus::CLIENT_VERSION_ERROR) {
        OpenURLWrapper::OpenURL(Service<Config>().Get("store_link"));
    } else if (World::Current().SceneName() != "TitleScene") {
        TitleJump(error.Status);
    }
}

// A resendable request goes out again after a timeout or a lost connection, and after other codes
// only under RetryAndNoticeLoop. Handle 0 is never given out, so it counts as done and returns
// here.
void NetworkManager::RetrySet(int handle, ErrorStatus code) {
    if (RequestIsDone(handle)) return;
    NetworkRequestBase& request = *GetRequestObj(handle);
    const bool mayPass = code == ErrorStatus::TIMEOUT || code == ErrorStatus::NO_NETWORK_CONNECTION;
    if (request.m_IsResendable && (mayPass || request.m_ErrorHandling == ErrorHandling::RetryAndNoticeLoop)) {
        QueueRetry(handle, request);
    } else {
        request.Done();
    }
}

void NetworkManager::EndWith(int handle, ErrorStatus code) {
    if (RequestIsDone(handle)) return;
    const auto request = GetRequestObj(handle);
    // The code is set before Done, so that a caller waiting in Send finds it in the answer.
    request->ErrorPerther(code);
    request->Done();
}

void NetworkManager::TitleJump(ErrorStatus code) {
    // Ends what is still outstanding, so that no caller goes on waiting across the change of
    // scene; finished requests keep their answers.
    for (const auto& [handle, request] : m_NWObjs) {
        EndWith(handle, code);
    }
    if (MenuSysManager::isExist()) SystemFade().SetFadeColor(UIFade::ColorTypes::Black);
    if (GameSceneController::isExist()) {
        GameSceneController::Instance()->GotoTitle();
    } else if (MenuManager::isExist()) {
        MenuManager::Instance()->ChangeMenu(MenuId::TitleScene);
    }
}
