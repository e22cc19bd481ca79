#pragma once

#include "foundation/SingletonComponent.h"
#include "net/NetworkRequestBase.h"

#include <map>

/// Owns every outstanding server call. It sends them again after failures that may pass, logs in again when the server
/// asks, shows one dialog for each result code, and leads to the title on a fatal one. Features use it through Call.
class NetworkManager : public App::SingletonComponent<NetworkManager> {
public:
    using ErrorHandling = ::ErrorHandling;

    /// Logins after the first failed one.
    static constexpr int NETWORKMANAGER_RETRY_MAX = 3;
    /// Seconds before a re-send.
    static constexpr float NETWORKMANAGER_RETRY_INTERVAL = 5;
    /// Frames from the last answer taken to the save of what it changed: its caller has taken it by then.
    static constexpr int FramesBeforeSave = 3;

    /// Whether a mode sends a request again after a failure that may pass, and whether it tells the player.
    static constexpr bool IsTryRetry(ErrorHandling mode) { return mode != ErrorHandling::Notice; }
    static constexpr bool IsErrorNotice(ErrorHandling mode) { return mode != ErrorHandling::Retry; }

    /// Sends at once, and gives the request's handle.
    int Request(std::shared_ptr<NetworkRequestBase> request);
    /// Also true for a handle that has been released.
    bool RequestIsDone(int handle) const;
    /// A request that releases itself can be read through the frame in which it is done.
    std::shared_ptr<NetworkRequestBase> GetRequestObj(int handle) const;
    void Destroy(int handle);

    /// Ends the request that uses the transport with the result that it has. False when no request uses it.
    bool DoneSet(const NetWorkBase& transport);
    /// Files a failure under the one dialog of its code; the request of the transport, if any, waits for the dialog.
    void CommonErrorCall(ErrorStatus code, const std::string& message, const NetWorkBase* transport);

    /// The exchanges that are on the wire now.
    int ConnectCount() const;
    /// Whether any call is unfinished, for whatever reason.
    bool IsBusy() const;
    void NetworkObjectsDumping() const;

    void Update() override;

private:
    struct RetryInfo {
        int Handle = 0;
        float Delay = NETWORKMANAGER_RETRY_INTERVAL;
    };

    /// One dialog, and the requests that wait for it.
    struct ErrorInfo {
        ErrorStatus Status{};
        std::string Message;
        std::vector<int> HandleList;
        enum class DispStates { Queued, Shown, Closed } DispState = DispStates::Queued;
        /// Held by the dialog's callback, so it expires when the dialog is destroyed without calling back. The dialog
        /// is then opened again.
        std::weak_ptr<void> Dialog;
    };

    void UpdateExchanges();
    void OnNetworkCommonSuccess(int handle);
    void OnNetworkCommonFail(int handle, ErrorStatus code, const std::string& message);
    void QueueRetry(int handle, NetworkRequestBase& request);
    void CountDownRetries();
    void SaveWhatAnswersChanged();
    Routine RetryLogin();

    /// 0 when no request uses the transport.
    int HandleOf(const NetWorkBase& transport) const;
    /// Files a failure under the dialog of its code. Handle 0 is no request.
    void QueueErrorDialog(ErrorStatus code, const std::string& message, int handle);
    void UpdateErrorDialog();
    void OpenErrorDialog(ErrorInfo& error);
    void OnErrorDialogClosed(const ErrorInfo& error);
    void RetrySet(int handle, ErrorStatus code);
    void EndWith(int handle, ErrorStatus code);
    void TitleJump(ErrorStatus code);

    std::map<int, std::shared_ptr<NetworkRequestBase>> m_NWObjs;
    std::vector<RetryInfo> m_RetryList;
    std::vector<ErrorInfo> m_ErrorList;
    int m_IndexNo = 0;
    /// 0 while no answer waits for its save.
    int m_FramesUntilSave = 0;
    /// The hub's saves when the last answer was taken: one made after it holds what the answer changed.
    int m_SavesAtLastAnswer = 0;
    bool m_LoginRetry = false;
};
