#include "server/http/HttpsListener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr auto Loopback = "127.0.0.1";
/// The board sends 19 calls at once, and each stalled call holds a thread.
constexpr int ThreadCount = 48;
constexpr std::size_t MaxRequestBytes = 1 << 20;
constexpr std::size_t KeptAliveCalls = 100;
constexpr time_t KeptAliveSeconds = 1;

void Send(Reply reply, httplib::Response& response) {
    response.status = reply.httpStatus;
    if (reply.isLost) {
        const auto breakOff = [](std::size_t, std::size_t, httplib::DataSink&) { return false; };
        response.set_content_provider(reply.body.size() + 1, reply.contentType, breakOff);
    } else {
        response.set_content(reply.body, reply.contentType);
    }
}

} // namespace

HttpsListener::HttpsListener(const Certificate& certificate, int port, Responder respond) {
    certificate.Ensure();
    m_Server = std::make_unique<httplib::SSLServer>(certificate.File().c_str(), certificate.KeyFile().c_str());
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    m_Server->set_tcp_nodelay(true);
    m_Server->set_payload_max_length(MaxRequestBytes);
    // A new connection costs the client a TLS handshake in its frame, so connections are kept for many calls. An idle
    // one holds a thread and delays the server's stop, so it is let go after a second.
    m_Server->set_keep_alive_max_count(KeptAliveCalls);
    m_Server->set_keep_alive_timeout(KeptAliveSeconds);

    const auto handle = [respond = std::move(respond)](const httplib::Request& request, httplib::Response& response) {
        Send(respond({request.method == "POST", request.path, request.body}), response);
    };
    m_Server->Get(".*", handle);
    m_Server->Post(".*", handle);

    Bind(port);
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Stopping is ignored until the server runs.
    while (!m_Server->is_running()) {
        std::this_thread::yield();
    }
}

HttpsListener::~HttpsListener() {
    m_Server->stop();
    m_Thread.join();
}

std::string HttpsListener::Address() const {
    return fmt::format("https://{}:{}", Loopback, m_Port);
}

void HttpsListener::Bind(int port) {
    m_Server->set_socket_options([this](int socket) {
        const int isOn = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof isOn);
        m_Socket = socket;
    });
    if (port == 0) {
        m_Port = m_Server->bind_to_any_port(Loopback);
    } else if (m_Server->bind_to_port(Loopback, port)) {
        m_Port = port;
    }
    if (m_Port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", Loopback, port));

    // The library queues only five connections, and each one beyond them would wait a second for its retry.
    listen(m_Socket, SOMAXCONN);
}

} // namespace server
