/*
 * Drives all HTTP exchanges through one curl multi handle, on the thread that calls Poll or
 * Finish. Send only queues a transfer. Poll starts all that wait and takes one step without
 * waiting, while Finish starts them singly and steps until only stalled ones are left. A transfer
 * stays in `running` until its exchange is over, and destroying it then detaches it from curl.
 */
#include "engine/io/HttpClient.h"

#include "engine/io/HttpTransfer.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

constexpr int WaitMilliseconds = 2;
constexpr long KeptConnections = 24;

} // namespace

// Only marks the exchange. The transfer finds out through IsOver and is dropped at a later step.
void HttpExchange::Abort() {
    if (isDone) return;
    isDone = true;
    error = HttpError::Aborted;
    errorText = "Aborted";
}

struct HttpClient::State {
    std::filesystem::path trustedCertificates;
    // Declared before the transfers so that it is destroyed after them: their destructors still
    // take their handles out of it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::deque<std::unique_ptr<HttpTransfer>> waiting;
    std::vector<std::unique_ptr<HttpTransfer>> running;
    std::function<int()> stalledCount;
    /// Stalled exchanges that were given up here, and that the peer may still be counting.
    int abandonedStalls = 0;
    bool isOffline = false;

    void StartNext() {
        std::unique_ptr<HttpTransfer> transfer = std::move(waiting.front());
        waiting.pop_front();
        if (transfer->IsOver()) return;
        // Being offline counts when a transfer starts, not when it was sent. Those already running
        // go on.
        if (isOffline) return transfer->End(CURLE_COULDNT_CONNECT);
        transfer->Start(multi.get(), trustedCertificates);
        running.push_back(std::move(transfer));
    }

    int DropEnded() {
        return static_cast<int>(std::erase_if(running, [](const auto& transfer) { return transfer->IsOver(); }));
    }

    void Step() {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            HttpTransfer::Of(message->easy_handle).End(message->data.result);
        }
        // Only now, since destroying a transfer frees its handle, which messages not yet read may
        // refer to.
        DropEnded();
    }

    int StalledHere() {
        const int atPeer = stalledCount ? stalledCount() : 0;
        // When the peer counts 3 and 1 was given up here, 2 are still ours. Once the peer's count
        // falls to 0, the abandoned ones are forgotten too.
        abandonedStalls = std::min(abandonedStalls, atPeer);
        return atPeer - abandonedStalls;
    }

    void WaitForRunning() {
        // With 2 running and 1 stalled it goes on, and it stops when only the stalled one is left.
        for (Step(); std::ssize(running) > StalledHere(); Step()) {
            curl_multi_poll(multi.get(), nullptr, 0, WaitMilliseconds, nullptr);
        }
    }
};

HttpClient::HttpClient(std::filesystem::path trustedCertificates) : m_State(std::make_unique<State>()) {
    m_State->trustedCertificates = std::move(trustedCertificates);
    curl_multi_setopt(m_State->multi.get(), CURLMOPT_MAXCONNECTS, KeptConnections);
}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpExchange> HttpClient::Send(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>();
    m_State->waiting.push_back(std::make_unique<HttpTransfer>(std::move(request), exchange));
    return exchange;
}

void HttpClient::Poll() {
    while (!m_State->waiting.empty()) {
        m_State->StartNext();
    }
    if (!m_State->running.empty()) m_State->Step();
}

void HttpClient::Finish() {
    // After an earlier Finish only stalled exchanges are still running, so those that are over by
    // now were given up while the peer held them.
    m_State->abandonedStalls += m_State->DropEnded();
    m_State->WaitForRunning();
    while (!m_State->waiting.empty()) {
        m_State->StartNext();
        m_State->WaitForRunning();
    }
}

void HttpClient::SetStalledCount(std::function<int()> count) {
    m_State->stalledCount = std::move(count);
}

void HttpClient::SetOffline(bool isOffline) {
    m_State->isOffline = isOffline;
}

bool HttpClient::IsNetworkReachable() const {
    return !m_State->isOffline;
}

} // namespace engine
