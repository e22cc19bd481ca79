#include "engine/web/Url.h"

#include <curl/curl.h>
#include <memory>

namespace engine {
namespace {

/// Empty when the last of the addresses, each of which is read from the one before, has no such part.
std::string PartOf(std::initializer_list<std::string> addresses, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    for (const std::string& address : addresses) {
        if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    }
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

} // namespace

std::string ResolveUrl(const std::string& base, const std::string& reference) {
    if (reference.empty() || reference.starts_with("mailto:")) return reference;
    return PartOf({base, reference}, CURLUPART_URL);
}

bool IsSameSite(const std::string& first, const std::string& second) {
    const std::string root = ResolveUrl(first, "/");
    return !root.empty() && root == ResolveUrl(second, "/");
}

} // namespace engine
