#pragma once

#include "engine/core/Record.h"
#include "net/NetWorkError.h"

namespace engine {
struct HttpExchange;
} // namespace engine

/// Carries one request's exchanges with the game server, and turns each outcome into a result code. Bodies hold the
/// access password, so they are never logged.
class NetWorkBase {
public:
    enum class NETWORK_STATE { NONE, CONNECT, DONE };

    /// The envelope that opens every body. It is filled anew for each send, so a re-send has the newest password.
    struct SendDataCommon {
        std::string uiid;
        std::string app_version;
        std::string password;
        std::string device_os = "Android";
        std::string device_os_detail;
        std::string device_model;
        FIELDS(uiid, app_version, password, device_os, device_os_detail, device_model)
    };

    /// What every answer says.
    struct ResponsStatus {
        int Status = -1;
        int DataVersion = 0;
        FIELDS(Status, DataVersion)
    };

    /// Seconds without an answer after which an exchange has failed.
    static constexpr float TimeOutDefault = 30;

    /// Sends the envelope and then `fields`, and gives up any exchange that is still running.
    void Post(std::string_view path, const engine::Value& fields);

    /// True in the one call that finds the exchange ended.
    bool Poll();
    void Abort();

    bool isDone() const { return m_NetWorkState != NETWORK_STATE::CONNECT; }
    bool isError() const { return m_ErrorStatus != ErrorStatus::SUCCESS; }
    ErrorStatus GetErrorStatus() const { return m_ErrorStatus; }
    /// The text that tells the player of the failure.
    std::string GetErrorMessage() const;
    int GetResponseCode() const { return m_ResponseCode; }
    float GetProgress() const;
    const engine::Value& GetReturnData() const { return m_Answer; }

private:
    ErrorStatus ReadOutcome(const engine::HttpExchange& exchange);
    ErrorStatus GetDeserializeData(std::string_view text);

    std::shared_ptr<engine::HttpExchange> m_WebRequest;
    NETWORK_STATE m_NetWorkState = NETWORK_STATE::NONE;
    ErrorStatus m_ErrorStatus = ErrorStatus::SUCCESS;
    int m_ResponseCode = 0;
    double m_Deadline = 0;
    engine::Value m_Answer;
};
