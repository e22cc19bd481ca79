/*
 * Sets up one curl easy handle for a request and carries what curl reports into the HttpExchange.
 * Start fills in the options and adds the handle to the multi handle. While that is driven,
 * Receive gathers the body and NoteProgress updates the shares. End then publishes the outcome
 * once. The callbacks run inside the client's curl calls, so the exchange needs no lock.
 */
#include "engine/io/HttpTransfer.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 5;
/// A connection is used again only while it has been idle for less than a whole second: servers let idle connections
/// go (the stand-in after a second), and curl takes a TLS connection that its server has closed for a live one. It
/// would send the next exchange over each such connection in turn and give up after five.
constexpr long ReusedWithinSeconds = 0;
constexpr std::size_t MaxAnswerBytes = 512 << 20;

HttpError ErrorOf(CURLcode result) {
    switch (result) {
    case CURLE_OK: return HttpError::None;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::NoNetwork;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
    default: return HttpError::Transport;
    }
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::weak_ptr<HttpExchange> exchange)
    : m_Request(std::move(request)), m_Exchange(std::move(exchange)) {}

// The handle must leave the multi handle before it is cleaned up, and the header list goes last
// because curl uses it without copying it.
HttpTransfer::~HttpTransfer() {
    if (m_Multi) curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

// Works only for a handle that Start has prepared, as Start stores the pointer read here.
HttpTransfer& HttpTransfer::Of(CURL* handle) {
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *transfer;
}

void HttpTransfer::Start(CURLM* multi, const std::filesystem::path& trustedCertificates) {
    const long timeout = m_Request.idleTimeoutSeconds;
    curl_easy_setopt(m_Handle, CURLOPT_URL, m_Request.url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_CONNECTTIMEOUT, timeout);
    // Together with the limit below: a transfer slower than 1 byte per second for this many
    // seconds ends as TimedOut.
    curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXAGE_CONN, ReusedWithinSeconds);
    // curl keeps this pointer here and for both callbacks, so the transfer must stay at its
    // address until it is destroyed.
    curl_easy_setopt(m_Handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    // curl calls the progress function only when this is 0.
    curl_easy_setopt(m_Handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_Handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_Handle, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::NoteProgress);
    if (!trustedCertificates.empty()) {
        curl_easy_setopt(m_Handle, CURLOPT_CAINFO, trustedCertificates.c_str());
        // Without this, curl could still accept certificates from its default folder beside those
        // in the file.
        curl_easy_setopt(m_Handle, CURLOPT_CAPATH, nullptr);
    }
    SetMessage();
    m_Multi = multi;
    curl_multi_add_handle(multi, m_Handle);
}

void HttpTransfer::SetMessage() {
    for (const auto& [name, value] : m_Request.headers) {
        const std::string line = name + ": " + value;
        // A header with a line break is left out, since "a\r\nB: c" as a value would send a second
        // header B.
        if (line.find_first_of("\r\n") == std::string::npos) m_Headers = curl_slist_append(m_Headers, line.c_str());
    }
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);

    if (!m_Request.method.empty()) curl_easy_setopt(m_Handle, CURLOPT_CUSTOMREQUEST, m_Request.method.c_str());
    if (m_Request.body) {
        // The explicit size lets a body hold zero bytes. curl does not copy the body, so m_Request
        // must keep it unchanged until the transfer ends.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body->size()));
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, m_Request.body->data());
    } else {
        // Redirects are followed only without a body, and only to https, even from an http
        // address. With a body, the redirect's own status is the answer.
        curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

void HttpTransfer::End(CURLcode result) {
    // An aborted exchange keeps its Aborted error. This check also means that the lock below
    // yields an exchange.
    if (IsOver()) return;
    const auto exchange = m_Exchange.lock();
    long status = 0;
    // The status stays 0 when no answer came, as when the client is offline.
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    exchange->isDone = true;
    exchange->status = static_cast<int>(status);
    exchange->error = ErrorOf(result);
    if (result == CURLE_OK) {
        // The body appears only on success. What a failed transfer had received is dropped with
        // it.
        exchange->body = std::move(m_Received);
        exchange->progress = exchange->uploadProgress = 1;
        // -1 asks for the last request, so after redirects only the final answer's headers are
        // listed.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Handle, CURLH_HEADER, -1, header));) {
            exchange->headers.emplace_back(header->name, header->value);
        }
    } else {
        const bool isUnreachable = exchange->error == HttpError::NoNetwork;
        exchange->errorText = isUnreachable ? "No Internet Connection" : curl_easy_strerror(result);
    }
}

bool HttpTransfer::IsOver() const {
    const auto exchange = m_Exchange.lock();
    return !exchange || exchange->isDone;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // The size is checked before appending, so an answer may pass the 536,870,912 bytes by one
    // piece, and the next piece then fails it as a Transport error. For an aborted exchange, this
    // error is what stops curl.
    if (transfer.IsOver() || transfer.m_Received.size() > MaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
    transfer.m_Received.append(bytes, size * count);

    return size * count;
}

int HttpTransfer::NoteProgress(void* self, curl_off_t toReceive, curl_off_t received, curl_off_t toSend,
                               curl_off_t sent) {
    const auto exchange = static_cast<HttpTransfer*>(self)->m_Exchange.lock();
    if (!exchange) return 0;
    // curl gives a total of 0 while it does not know it. The share then stays as it was, and
    // nothing is divided by zero. With 256 of 1024 bytes received it is 0.25.
    if (toReceive > 0) exchange->progress = static_cast<float>(received) / static_cast<float>(toReceive);
    if (toSend > 0) exchange->uploadProgress = static_cast<float>(sent) / static_cast<float>(toSend);
    return 0;
}

} // namespace engine
