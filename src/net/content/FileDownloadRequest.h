#pragma once

#include <memory>
#include <string>

namespace engine {
struct HttpExchange;
} // namespace engine

/// The plain GET of one file. It fails when nothing arrives for half a minute.
class FileDownloadRequest {
public:
    void Connect(const std::string& url, const std::string& fileName);
    void Finish() { m_WWW = nullptr; }

    /// Also true while no GET is running.
    bool IsNetworkDone() const;
    bool IsValidResponse() const;
    /// 200, or 404 for any failure.
    int GetResponceStatus() const;
    const std::string& Bytes() const;
    float Progress() const;
    std::string ErrorSrring() const;

private:
    std::shared_ptr<engine::HttpExchange> m_WWW;
    std::string m_Url;
};
