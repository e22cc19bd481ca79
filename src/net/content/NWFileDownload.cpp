/*
 * Runs one GET as a routine and turns its outcome into a single ErrorStatus for Finish. Connect
 * sets the time limit and the handlers before it starts the routine, which depends on them.
 */
#include "net/content/NWFileDownload.h"

#include "engine/io/HttpClient.h"

void NWFileDownload::Connect(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure) {
    SetTimeOut(TimeOutSeconds);
    SetAction(std::move(onSuccess), std::move(onFailure));
    StartRoutine(IRequestSyncDownload(std::move(fileUrl)));
}

Routine NWFileDownload::IRequestSyncDownload(std::string fileUrl) {
    SetRequestAPI(fileUrl);
    // The same limit serves twice: as the idle limit of the exchange, and as a deadline for the
    // whole transfer, which a slow but steady download can also miss.
    const double deadline = Time::UnscaledNow() + m_TimeOut;
    const int idleSeconds = static_cast<int>(m_TimeOut);
    const auto exchange = Service<HttpClient>().Send({.url = fileUrl, .idleTimeoutSeconds = idleSeconds});
    m_WebRequest = exchange;
    m_NetWorkState = NETWORK_STATE::CONNECT;
    co_await Until([&] { return exchange->isDone || Time::UnscaledNow() > deadline; });

    m_ResponseCode = exchange->status;
    ErrorStatus status = ErrorStatus::SUCCESS;
    // An exchange that is not done here has passed the deadline, since the wait ends in no other
    // way.
    if (!exchange->isDone || exchange->error == HttpError::TimedOut) {
        status = ErrorStatus::TIMEOUT;
    } else if (!exchange->Succeeded()) {
        status = ErrorStatus::TRANSPORT_ERROR;
    } else if (exchange->body.empty()) {
        status = ErrorStatus::UNKNOWN_ERROR;
    } else {
        m_ResponsData.data = exchange->body;
    }
    Finish(status, NetWorkError::GetErrorMessage(status));
}
