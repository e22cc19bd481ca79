#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    /// Only http and https are followed.
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The exchange fails after this many real seconds without a byte.
    int idleTimeoutSeconds = 60;
    /// In place of GET or POST.
    std::string method;
};

enum class HttpError {
    None,
    /// The host cannot be found, or refuses the connection.
    NoNetwork,
    TimedOut,
    Aborted,
    /// Anything else: a broken connection, a certificate that is not trusted, a bad address.
    Transport,
};

/// One request and its answer. It changes only between frames. Letting go of it aborts it.
struct HttpExchange {
    bool isDone = false;
    /// An answer with any HTTP status is no error.
    HttpError error = HttpError::None;
    std::string errorText;
    int status = 0;
    std::string body;
    /// The share of the answer received, from 0 to 1.
    float progress = 0;
    /// The share of the request's body sent.
    float uploadProgress = 0;
    std::vector<std::pair<std::string, std::string>> headers;

    bool Succeeded() const { return isDone && error == HttpError::None && status == 200; }
    void Abort();
};

/// The service that speaks HTTP without ever blocking a frame. Certificates are always verified.
class HttpClient {
public:
    /// With a file of TRUSTEDCERTIFICATES, servers are checked against it instead of the system's.
    explicit HttpClient(std::filesystem::path trustedCertificates = {});
    ~HttpClient();

    std::shared_ptr<HttpExchange> Send(HttpRequest request);
    std::shared_ptr<HttpExchange> Get(std::string url) { return Send({.url = std::move(url)}); }

    /// Moves the exchanges on. The host calls this or Finish before each frame.
    void Poll();
    /// Runs the exchanges to their end one at a time, in the order sent, so that every run is the same.
    void Finish();
    /// Tells Finish how to learn the number of exchanges that the peer is holding back, which it does not wait for.
    void SetStalledCount(std::function<int()> count);
    /// While offline, every new exchange fails with NoNetwork.
    void SetOffline(bool isOffline);
    bool IsNetworkReachable() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace engine
