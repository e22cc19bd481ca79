/*
 * Owns the curl handle, header list and request that one exchange needs, from construction to
 * destruction. HttpClient calls Start at most once, then End with curl's result, and drops the
 * object when IsOver is true.
 */
#pragma once

#include "engine/io/HttpClient.h"

#include <curl/curl.h>

namespace engine {

/// libcurl's side of one HttpExchange. Only HttpClient includes this.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, std::weak_ptr<HttpExchange> exchange);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static HttpTransfer& Of(CURL* handle);

    void Start(CURLM* multi, const std::filesystem::path& trustedCertificates);
    void End(CURLcode result);
    /// Ended, aborted, or no longer wanted by anyone.
    bool IsOver() const;

private:
    void SetMessage();
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
    static int NoteProgress(void* self, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent);

    HttpRequest m_Request;
    // Weak, so that the transfer does not keep alive an exchange that its caller has let go.
    std::weak_ptr<HttpExchange> m_Exchange;
    std::string m_Received;
    // Null until Start, which tells the destructor whether there is anything to detach from.
    CURLM* m_Multi = nullptr;
    CURL* m_Handle = curl_easy_init();
    curl_slist* m_Headers = nullptr;
};

} // namespace engine
