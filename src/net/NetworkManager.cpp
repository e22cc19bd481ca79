#include "net/NetworkManager.h"

#include "data/defs/TutorialDefs.h"
#include "data/user/MyData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/core/Log.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"
#include "net/NetWorkHelper.h"
#include "net/login/NetworkRequestLogin.h"
#include "ui/screens/MenuDialogManager.h"

DESCRIBE(NetworkManager, Component) {}

namespace {

/// Whether a failure is met by a re-send that the player does not see. Counts that re-send.
bool TakeSilentRetry(NetworkRequestBase& request, ErrorStatus code) {
    if (!request.m_IsResendable || !NetworkManager::IsTryRetry(request.m_ErrorHandling)) return false;
    if (!NetWorkError::IsRetryError(code)) {
        return !NetworkManager::IsErrorNotice(request.m_ErrorHandling) && request.m_RetryCount < 0;
    }
    if (request.IsRetry()) return request.UpdateRetry();
    request.SetRetry();
    return true;
}

} // namespace

int NetworkManager::Request(std::shared_ptr<NetworkRequestBase> request) {
    // A request sent again takes the place of its first sending, so that its exchange is stepped once a frame.
    std::erase_if(m_NWObjs, [&request](const auto& entry) { return entry.second == request; });
    const int handle = ++m_IndexNo;
    m_NWObjs[handle] = request;
    const auto onSuccess = [this, handle](ErrorStatus, NetWorkBase&) { OnNetworkCommonSuccess(handle); };
    const auto onFail = [this, handle](ErrorStatus code, const std::string& message, NetWorkBase&) {
        OnNetworkCommonFail(handle, code, message);
    };
    if (!request->IsSetSuccessCallback()) request->SetManagerSuccessCallback({this, onSuccess});
    request->SetManagerFailCallback({this, onFail});
    request->Request();
    return handle;
}

bool NetworkManager::RequestIsDone(int handle) const {
    const auto request = GetRequestObj(handle);
    return !request || request->IsDone();
}

std::shared_ptr<NetworkRequestBase> NetworkManager::GetRequestObj(int handle) const {
    const auto entry = m_NWObjs.find(handle);
    return entry == m_NWObjs.end() ? nullptr : entry->second;
}

void NetworkManager::Destroy(int handle) {
    if (const auto request = GetRequestObj(handle)) request->Done();
    m_NWObjs.erase(handle);
}

bool NetworkManager::DoneSet(const NetWorkBase& transport) {
    const auto request = GetRequestObj(HandleOf(transport));
    if (!request) return false;
    request->Done();
    return true;
}

int NetworkManager::HandleOf(const NetWorkBase& transport) const {
    const auto uses =
        std::ranges::find_if(m_NWObjs, [&](const auto& entry) { return &entry.second->NWObj() == &transport; });
    return uses == m_NWObjs.end() ? 0 : uses->first;
}

int NetworkManager::ConnectCount() const {
    const auto isConnecting = [](const auto& entry) { return !entry.second->NWObj().isDone(); };
    return static_cast<int>(std::ranges::count_if(m_NWObjs, isConnecting));
}

bool NetworkManager::IsBusy() const {
    return std::ranges::any_of(m_NWObjs, [](const auto& entry) { return !entry.second->IsDone(); });
}

void NetworkManager::NetworkObjectsDumping() const {
    for (const auto& [handle, request] : m_NWObjs) {
        DebugCommon::Log(Format("{0}: {1}", handle, request->Path()));
    }
}

// Releasing comes first, so that what ends in this frame stays readable to the end of it.
void NetworkManager::Update() {
    std::erase_if(m_NWObjs, [](const auto& entry) { return entry.second->IsDone() && entry.second->m_Suicide; });
    UpdateExchanges();
    CountDownRetries();
    UpdateErrorDialog();
    SaveWhatAnswersChanged();
}

namespace {

// The frames that make a window and send its pictures are the heaviest; a save waits until it has opened.
bool IsAWindowOnItsWay() {
    if (!MenuDialogManager::isExist()) return false;
    const MenuDialogManager& dialogs = *MenuDialogManager::Instance();
    return dialogs.IsOpenPending() || (dialogs.IsOpen() && !dialogs.IsForegroundReady());
}

} // namespace

// What the answers changed goes to the stored copy once their callers have taken it, so that a game stopped between
// two turns does not start again with what the player held before them, where the next start cannot read it. The
// tutorial saves at its own steps, from which it goes on after a stop. A login's answers are saved once it has shown
// what it brings: a save in the midst of the board's load would add its copy of the records to the load's own peak.
void NetworkManager::SaveWhatAnswersChanged() {
    if (m_FramesUntilSave == 0 || !UserDataManager::isExist()) return;
    if (MyProfile().m_IsNowLogin || IsAWindowOnItsWay() || --m_FramesUntilSave > 0) return;
    if (MyProfile().m_TutorialID != TutorialDefs::TutorialEndNo) return;
    if (MyData().SaveCount() == m_SavesAtLastAnswer) MyData().SaveData();
}

// Over a copy, because an answer may send further calls.
void NetworkManager::UpdateExchanges() {
    for (const auto& [handle, request] : std::map(m_NWObjs)) {
        request->NWObj().Update();
    }
}

void NetworkManager::OnNetworkCommonSuccess(int handle) {
    const auto found = GetRequestObj(handle);
    if (!found) return;
    NetworkRequestBase& request = *found;
    bool isUsable = true;
    RunGuarded(request.Path(), [&] { isUsable = request.TakeAnswer(request.NWObj()); });
    if (isUsable) {
        request.Done();
        m_FramesUntilSave = FramesBeforeSave;
        if (UserDataManager::isExist()) m_SavesAtLastAnswer = MyData().SaveCount();
    } else {
        Log(LogLevel::Info, std::string(request.Path()) + ": an answer that cannot be used");
        constexpr ErrorStatus Code = ErrorStatus::UNKNOWN_ERROR;
        OnNetworkCommonFail(handle, Code, NetWorkError::GetErrorMessage(Code));
    }
}

void NetworkManager::OnNetworkCommonFail(int handle, ErrorStatus code, const std::string& message) {
    const auto found = GetRequestObj(handle);
    if (!found) return;
    NetworkRequestBase& request = *found;
    if (code == ErrorStatus::NOT_LOGIN && request.Path() != NWLogin::Path) {
        QueueRetry(handle, request);
        if (!m_LoginRetry) StartRoutine(RetryLogin());
        return;
    }
    if (TakeSilentRetry(request, code)) {
        m_RetryList.push_back({handle});
        return;
    }

    request.ResetRetry();
    request.ErrorPerther(code);
    // A request that is to tell the player nothing keeps its call quiet too.
    if (!IsErrorNotice(request.m_ErrorHandling)) {
        request.Done();
    } else if (request.IsSetFailCallback()) {
        request.FailCallback()(code, message, request.NWObj());
    } else {
        QueueErrorDialog(code, message, handle);
    }
}

void NetworkManager::QueueRetry(int handle, NetworkRequestBase& request) {
    request.SetRetry();
    m_RetryList.push_back({handle});
}

// While a new login runs, the calls that wait for it hold still; the login's own re-sends go on, or it would wait
// for itself.
void NetworkManager::CountDownRetries() {
    std::erase_if(m_RetryList, [this](const RetryInfo& retry) { return RequestIsDone(retry.Handle); });
    if (!m_RetryList.empty() && NetWorkHelper::isExist()) NetWorkHelper::Instance()->IndicatorDispExtend();
    for (RetryInfo& retry : std::exchange(m_RetryList, {})) {
        const bool isHeld = m_LoginRetry && GetRequestObj(retry.Handle)->Path() != NWLogin::Path;
        if (isHeld) {
            m_RetryList.push_back(retry);
        } else if (retry.Delay <= 0) {
            GetRequestObj(retry.Handle)->Request();
        } else {
            m_RetryList.push_back({retry.Handle, retry.Delay - Time::UnscaledDelta()});
        }
    }
}

Routine NetworkManager::RetryLogin() {
    const auto holdsRetries = Hold(m_LoginRetry);
    for (int attemptsLeft = NETWORKMANAGER_RETRY_MAX;; --attemptsLeft) {
        const ErrorStatus code = (co_await Call<NetworkRequestLogin>(false)).result_code;
        if (code == ErrorStatus::SUCCESS) co_return;
        if (NetWorkError::IsFatalError(code)) {
            // The login's own dialog has told the player. The calls that wait for it would only ask for it again.
            for (const RetryInfo& retry : m_RetryList) {
                EndWith(retry.Handle, code);
            }
            co_return;
        }
        if (attemptsLeft == 0) {
            QueueErrorDialog(code, NetWorkError::GetErrorMessage(code), 0);
            co_return;
        }
        co_await UnscaledSeconds(NETWORKMANAGER_RETRY_INTERVAL);
    }
}
