#pragma once

#include "engine/core/Record.h"
#include "engine/io/HttpClient.h"
#include "foundation/Engine.h"

namespace QMLib {

class WWWTask;

struct IWWWTaskListener {
    virtual ~IWWWTaskListener() = default;
    virtual void OnComplete(WWWTask& task) = 0;
    virtual void OnTimeout(WWWTask& task) = 0;
    virtual void OnProgressChange(WWWTask& task) = 0;
};

/// One HTTP request with its progress and a time-out. It runs once, and must outlive its routine.
class WWWTask {
public:
    using Handler = std::function<void(WWWTask&)>;
    static constexpr float defaultTimeoutSeconds = 0;

    /// A GET.
    explicit WWWTask(std::string uri) : request(HttpRequest{.url = std::move(uri)}) {}
    explicit WWWTask(std::optional<HttpRequest> made) : request(std::move(made)) {}
    virtual ~WWWTask() = default;

    Routine Resume(Handler completionHandler = {});
    void Abort();

    float progress() const { return m_Progress; }
    /// It has ended, with or without an error, and not by its time-out.
    bool isDone() const { return m_IsDone; }
    bool isError() const { return m_IsError; }
    /// There is no request to run.
    bool isFinished() const { return !request; }
    bool isValidResponse() const { return m_IsDone && !m_IsError && responseCode() == 200; }
    int64_t responseCode() const { return request ? exchange->status : -1; }
    const std::string& downloadHandler() const { return exchange->body; }
    uint64_t downloadedBytes() const { return exchange->body.size(); }
    const std::string& error() const { return exchange->errorText; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    template <class T>
    std::optional<T> GetJsonObject() const {
        return FromJson<T>(exchange->body);
    }

    /// Real seconds without progress. 0 or less is no limit.
    float timeoutSeconds = defaultTimeoutSeconds;
    IWWWTaskListener* listener = nullptr;

protected:
    virtual std::shared_ptr<HttpExchange> Send();
    /// Looks at an answer that has arrived. False makes it an error.
    virtual bool Accept() { return true; }

    std::optional<HttpRequest> request;
    std::shared_ptr<HttpExchange> exchange = std::make_shared<HttpExchange>();

private:
    bool UpdateProgress();
    void End(const Handler& completionHandler, void (IWWWTaskListener::*notice)(WWWTask&));

    float m_Progress = 0;
    bool m_IsDone = false;
    bool m_IsError = false;
};

} // namespace QMLib
