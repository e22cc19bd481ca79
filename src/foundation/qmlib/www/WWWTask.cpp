#include "foundation/qmlib/www/WWWTask.h"

#include <strings.h>

namespace QMLib {

Routine WWWTask::Resume(Handler completionHandler) {
    if (!request) co_return;
    exchange = Send();
    double progressedAt = Time::UnscaledNow();
    while (exchange->error == HttpError::None) {
        if (UpdateProgress()) progressedAt = Time::UnscaledNow();
        const bool hasArrived = exchange->isDone;
        if (!hasArrived && timeoutSeconds > 0 && Time::UnscaledNow() - progressedAt > timeoutSeconds) {
            Abort();
            m_IsError = true;
            co_return End(completionHandler, &IWWWTaskListener::OnTimeout);
        }
        co_await NextFrame();
        if (hasArrived) break;
    }
    m_IsDone = true;
    m_IsError = exchange->error != HttpError::None || !Accept();
    End(completionHandler, &IWWWTaskListener::OnComplete);
}

void WWWTask::Abort() {
    exchange->Abort();
}

std::optional<std::string> WWWTask::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : exchange->headers) {
        if (strcasecmp(key.c_str(), std::string(name).c_str()) == 0) return value;
    }
    return std::nullopt;
}

std::shared_ptr<HttpExchange> WWWTask::Send() {
    return Service<HttpClient>().Send(*request);
}

bool WWWTask::UpdateProgress() {
    const float now = request->body ? (exchange->progress + exchange->uploadProgress) / 2 : exchange->progress;
    if (now <= m_Progress) return false;
    m_Progress = now;
    if (listener) listener->OnProgressChange(*this);
    return true;
}

void WWWTask::End(const Handler& completionHandler, void (IWWWTaskListener::*notice)(WWWTask&)) {
    if (completionHandler) completionHandler(*this);
    if (listener) (listener->*notice)(*this);
}

} // namespace QMLib
