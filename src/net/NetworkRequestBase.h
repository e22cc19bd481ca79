#pragma once

#include "net/AnswerGaps.h"
#include "net/NetWorkBase.h"

/// How the failures of a request are met.
enum class ErrorHandling {
    /// Sent again a few times, and then the player is told.
    RetryAndNotice,
    /// The same, and sent again after every notice.
    RetryAndNoticeLoop,
    /// The player is never told.
    Retry,
    /// The player is told at once.
    Notice,
};

/// One server call on its way: its transport, its re-sends and its result. Calls derive from NetworkRequest.
class NetworkRequestBase {
public:
    struct Response {
        /// A call that has not been answered has not succeeded.
        ErrorStatus result_code = ErrorStatus::UNKNOWN_ERROR;

        explicit operator bool() const { return result_code == ErrorStatus::SUCCESS; }
    };

    /// Meets a final failure in a call's own way, in place of the common dialog. It must end the request, with
    /// NetworkManager::DoneSet, or hand the failure on to NetworkManager::CommonErrorCall.
    using FailHandler = std::function<void(ErrorStatus status, const std::string& message, NetWorkBase& transport)>;

    NetworkRequestBase();
    virtual ~NetworkRequestBase() = default;

    /// The NetworkManager hears every exchange of the request through these.
    void SetManagerSuccessCallback(NetWorkBase::OnSuccess onSuccess) { m_OnNetworkSuccess = std::move(onSuccess); }
    void SetManagerFailCallback(NetWorkBase::OnFailure onFailure) { m_OnNetworkFail = std::move(onFailure); }
    /// Hears a successful answer in place of the manager, which then neither applies it nor ends the request: the
    /// handler must end it, with NetworkManager::DoneSet.
    void SetSuccessCallback(NetWorkBase::OnSuccess onSuccess) { m_OnNetworkCustomSuccess = std::move(onSuccess); }
    bool IsSetSuccessCallback() const { return static_cast<bool>(m_OnNetworkCustomSuccess); }
    const NetWorkBase::OnSuccess& SuccessCallback() const { return m_OnNetworkCustomSuccess; }
    void SetFailCallback(FailHandler onFail) { m_OnNetworkCustomFail = std::move(onFail); }
    bool IsSetFailCallback() const { return static_cast<bool>(m_OnNetworkCustomFail); }
    const FailHandler& FailCallback() const { return m_OnNetworkCustomFail; }

    /// Sends it, or sends it again.
    void Request();
    bool IsRequested() const { return m_IsRequested; }
    bool IsDone() const { return m_Done; }
    /// Ends it with the result that it has. An answer that is still on its way is dropped.
    void Done();

    virtual std::string_view Path() const = 0;
    NetWorkBase& NWObj() { return m_NWObj; }

    /// Reads a successful answer and applies it. False, with nothing changed, when the answer is unusable.
    virtual bool TakeAnswer(const NetWorkBase& transport) = 0;
    virtual void ErrorPerther(ErrorStatus status) = 0;

    /// What the call charges: an answer that leaves that counter out of the player's record has taken it all the same.
    void SetPrice(CallPrice price) { m_Reckoning.price = price; }
    /// What the call gives by the device's reckoning: an answer that leaves that counter out has given it all the same.
    void AddGain(CallGain gain) { m_Reckoning.gains.push_back(gain); }
    const CallReckoning& Reckoning() const { return m_Reckoning; }

    bool IsRetry() const { return m_Retry != 0; }
    /// Starts the count of re-sends.
    void SetRetry() { m_Retry = m_RetryCount; }
    void ResetRetry() { m_Retry = 0; }
    /// Counts one re-send, and tells whether another may follow.
    bool UpdateRetry();

    /// The manager forgets it once it is done. Otherwise its sender calls NetworkManager::Destroy.
    bool m_Suicide = true;
    /// Re-sends after a failure that may pass; with 0 or less there is no limit.
    int m_RetryCount = 2;
    ErrorHandling m_ErrorHandling = ErrorHandling::RetryAndNotice;
    /// False for a call that must never be applied twice: it is sent again only when the server asks for a login.
    bool m_IsResendable = true;

protected:
    virtual engine::Value Fields() const = 0;

private:
    NetWorkBase m_NWObj;
    /// One for each request, which is one action of the player: its re-sends keep it.
    const std::string m_ActionKey;
    NetWorkBase::OnSuccess m_OnNetworkSuccess;
    NetWorkBase::OnSuccess m_OnNetworkCustomSuccess;
    NetWorkBase::OnFailure m_OnNetworkFail;
    FailHandler m_OnNetworkCustomFail;
    CallReckoning m_Reckoning;
    int m_Retry = 0;
    bool m_IsRequested = false;
    bool m_Done = false;
};
