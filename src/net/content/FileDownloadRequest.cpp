/*
 * Wraps one HTTP exchange that Connect sends and the caller then polls. Without an exchange,
 * before Connect or after Finish, the request counts as done and valid, with no bytes and no
 * progress.
 */
#include "net/content/FileDownloadRequest.h"

#include "engine/io/HttpClient.h"
#include "foundation/Engine.h"

namespace {

constexpr int IdleTimeoutSeconds = 30;
constexpr int Ok = 200;
constexpr int NotFound = 404;

} // namespace

void FileDownloadRequest::Connect(const std::string& url, const std::string& fileName) {
    m_Url = url + fileName;
    m_WWW = Service<HttpClient>().Send({.url = m_Url, .idleTimeoutSeconds = IdleTimeoutSeconds});
}

bool FileDownloadRequest::IsNetworkDone() const {
    return !m_WWW || m_WWW->isDone;
}

bool FileDownloadRequest::IsValidResponse() const {
    return !m_WWW || m_WWW->Succeeded();
}

int FileDownloadRequest::GetResponceStatus() const {
    return IsValidResponse() ? Ok : NotFound;
}

const std::string& FileDownloadRequest::Bytes() const {
    // Static because a reference is returned: a local string would be gone by the time the caller
    // reads it.
    static const std::string Nothing;
    return m_WWW ? m_WWW->body : Nothing;
}

float FileDownloadRequest::Progress() const {
    return m_WWW ? m_WWW->progress : 0;
}

std::string FileDownloadRequest::ErrorSrring() const {
    // This also guards the next line: a missing exchange counts as valid, so m_WWW is set from
    // here on.
    if (IsValidResponse()) return {};
    return m_Url + ": " + (m_WWW->errorText.empty() ? "HTTP " + std::to_string(m_WWW->status) : m_WWW->errorText);
}
