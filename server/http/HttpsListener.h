#pragma once

#include "server/http/Certificate.h"
#include "server/http/Message.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace server {

/// Serves HTTPS on the loopback address, on threads of its own, for as long as it lives.
class HttpsListener {
public:
    using Responder = std::function<Reply(const Request&)>;

    /// Port 0 takes any free one. Throws when the port cannot be had.
    HttpsListener(const Certificate& certificate, int port, Responder respond);
    ~HttpsListener();

    std::string Address() const;

private:
    void Bind(int port);

    std::unique_ptr<httplib::SSLServer> m_Server;
    int m_Port = 0;
    int m_Socket = -1;
    std::thread m_Thread;
};

} // namespace server
