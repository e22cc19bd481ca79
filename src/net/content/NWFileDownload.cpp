#include "net/content/NWFileDownload.h"

#include "engine/io/HttpClient.h"

void NWFileDownload::Connect(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure) {
    StartRoutine(IRequestSyncDownload(std::move(fileUrl), std::move(onSuccess), std::move(onFailure)));
}

Routine NWFileDownload::IRequestSyncDownload(std::string fileUrl, OnSuccess onSuccess, OnFailure onFailure) {
    const double deadline = Time::UnscaledNow() + TimeOutSeconds;
    const auto exchange = Service<HttpClient>().Send({.url = fileUrl, .idleTimeoutSeconds = TimeOutSeconds});
    co_await Until([&] {
        m_Progress = exchange->progress;
        return exchange->isDone || Time::UnscaledNow() > deadline;
    });

    if (!exchange->isDone || exchange->error == HttpError::TimedOut) {
        onFailure(ErrorStatus::TIMEOUT);
    } else if (!exchange->Succeeded()) {
        onFailure(ErrorStatus::TRANSPORT_ERROR);
    } else if (exchange->body.empty()) {
        onFailure(ErrorStatus::UNKNOWN_ERROR);
    } else {
        onSuccess(exchange->body);
    }
}
