#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Record.h"
#include "engine/scene/Routine.h"
#include "net/NetWorkError.h"

namespace engine {
struct HttpExchange;
} // namespace engine

/// Carries one request's exchanges with the game server, and turns each outcome into a result code that it hands to
/// one of its two handlers. Bodies hold the access password, so they are never logged.
class NetWorkBase {
public:
    enum class NETWORK_STATE { NONE, CONNECT, DONE };

    using OnSuccess = engine::Callback<void(ErrorStatus status, NetWorkBase& transport)>;
    using OnFailure = engine::Callback<void(ErrorStatus status, const std::string& message, NetWorkBase& transport)>;

    /// The envelope that opens every body. It is filled anew for each send, so a re-send has the newest password.
    struct SendDataCommon {
        std::string uiid;
        std::string app_version;
        std::string password;
        std::string device_os = "Android";
        std::string device_os_detail;
        std::string device_model;
        /// Names the player's action that the call belongs to, and stays the same on each re-send of it, so that
        /// the server carries out a purchase or a reward once however often it hears of it.
        std::string action_key;
        FIELDS(uiid, app_version, password, device_os, device_os_detail, device_model, action_key)
    };

    /// What every answer says.
    struct ResponsStatus {
        int Status = -1;
        int DataVersion = 0;
        FIELDS(Status, DataVersion)
    };

    /// An answer that carries only a code of its own.
    struct ResponsCode {
        int code = 0;
        FIELDS(code)
    };

    /// An answer that points the player to an address, such as the store page of a newer version.
    struct ResponsURL {
        std::string AppURL;
        FIELDS(AppURL)
    };

    /// Seconds without an answer after which an exchange has failed.
    static constexpr float TimeOutDefault = 30;

    virtual ~NetWorkBase() = default;

    /// The handlers of the exchanges to come. Exactly one of them hears the end of each.
    void SetAction(OnSuccess onSuccess, OnFailure onFailure);
    void SetTimeOut(float seconds) { m_TimeOut = seconds; }

    /// Sends the envelope, with `actionKey`, and then `fields`, and gives up any exchange that is still running.
    void Post(std::string_view path, const engine::Value& fields, const std::string& actionKey = {});
    /// Takes the exchange one frame further.
    void Update();
    /// Ends the exchange without a word to either handler.
    void Abort();

    bool isDone() const { return m_NetWorkState != NETWORK_STATE::CONNECT; }
    bool isError() const { return m_ErrorStatus != ErrorStatus::SUCCESS; }
    ErrorStatus GetErrorStatus() const { return m_ErrorStatus; }
    int GetResponseCode() const { return m_ResponseCode; }
    /// The "Status" that the last answer gave, or -1 when no answer was read.
    int response_code() const { return m_ResponsStatus.Status; }
    float GetProgress() const;
    const engine::Value& GetReturnData() const { return m_Answer; }

protected:
    /// Ends the exchange with this outcome, and tells the handler.
    void Finish(ErrorStatus status, const std::string& message = {});

    std::shared_ptr<engine::HttpExchange> m_WebRequest;
    NETWORK_STATE m_NetWorkState = NETWORK_STATE::NONE;
    ErrorStatus m_ErrorStatus = ErrorStatus::SUCCESS;
    int m_ResponseCode = 0;
    float m_TimeOut = TimeOutDefault;

private:
    void InitConnect();
    void SetHeader();
    void SetRequestAPI(std::string_view path) { m_RequestAPI = path; }
    void SetPost(const engine::Value& fields, const std::string& actionKey);
    engine::Routine IRequestSync(std::string url);
    ErrorStatus ReadOutcome(const engine::HttpExchange& exchange);
    /// The text that tells the player of the failure.
    std::string GetErrorMessage() const;
    ErrorStatus GetDeserializeData(std::string_view text);

    OnSuccess m_OnSuccess;
    OnFailure m_OnFailure;
    std::string m_RequestAPI;
    std::vector<std::pair<std::string, std::string>> m_Header;
    std::string m_PostData;
    engine::SteppedRoutine m_CoroutineRequestSync;
    engine::Value m_Answer;
    ResponsStatus m_ResponsStatus;
};
