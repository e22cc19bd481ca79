#include "engine/device/Links.h"

#include "engine/core/Log.h"
#include "engine/util/Strings.h"

#include <algorithm>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

bool IsSafe(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool hasControl = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return !hasControl &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}

bool OpenOnDesktop(std::string url) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool Links::Open(const std::string& url) {
    if (!IsSafe(url) || (m_HasDesktop && !OpenOnDesktop(url))) {
        Log(LogLevel::Warning, "cannot open the link " + url);
        return false;
    }
    m_Opened.push_back(url);
    return true;
}

} // namespace engine
