#pragma once

#include <string>

namespace server {

struct Request {
    bool isPost = false;
    /// Decoded, and without the query.
    std::string path;
    std::string body;
};

struct Reply {
    static constexpr int Ok = 200;
    static constexpr int NotFound = 404;
    static constexpr auto JsonType = "application/json";

    int httpStatus = Ok;
    std::string contentType = JsonType;
    std::string body;
    /// The connection is broken before the body is sent.
    bool isLost = false;
};

} // namespace server
