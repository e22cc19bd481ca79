/*
 * Answers a request path with the bytes of a file below a root folder. ServeFile tries the path
 * with each ending in turn, lets IsFileInside judge a candidate before it is opened, and takes the
 * type from the extension.
 */
#include "server/http/StaticFiles.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace server {
namespace {

namespace fs = std::filesystem;

std::string ContentType(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".css", "text/css"},  {".html", "text/html; charset=utf-8"}, {".json", Reply::JsonType}, {".mp4", "video/mp4"},
        {".png", "image/png"},
    };
    const auto found = types.find(file.extension());
    return found != types.end() ? found->second : "application/octet-stream";
}

/// Links and ".." are resolved before the two are compared.
bool IsFileInside(const fs::path& root, const fs::path& file) {
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    // A successful second lookup would clear the first one's error, so it is skipped after a
    // failure.
    const fs::path realFile = error ? fs::path() : fs::canonical(file, error);
    if (error || !fs::is_regular_file(realFile, error)) return false;
    // Whole path elements are compared: with root /a/b, /a/bc/d stops matching at bc and is
    // refused.
    return std::ranges::mismatch(realRoot, realFile).in1 == realRoot.end();
}

} // namespace

Reply ServeFile(const fs::path& root, const std::string& path) {
    for (const char* const ending : {"", ".html", "/index.html"}) {
        const fs::path file = root.string() + "/" + path + ending;
        if (!IsFileInside(root, file)) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return {.contentType = ContentType(file), .body = std::move(bytes).str()};
    }
    return {.httpStatus = Reply::NotFound};
}

} // namespace server
