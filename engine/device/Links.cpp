/*
 * Hands addresses to an external opener program, run as a child process, and learns later how it
 * ended. Open checks the address, starts the child and adds it to m_Running; Poll has to be called
 * regularly to collect the ended children and run the failure callbacks. Children still running at
 * destruction are waited for by detached threads, so they do not stay behind as zombies.
 */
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
    // Taken as unsigned, so that the bytes of UTF-8 letters, 0x80 and up, are not negative and
    // below ' '.
    const bool hasControl = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
    return !hasControl &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}

void Refuse(const std::string& url) {
    Log(LogLevel::Warning, "cannot open the link " + url);
}

} // namespace

Links::~Links() {
    // An opener may live as long as the browser does; it is left to finish on its own.
    for (Opening& opening : m_Running) {
        std::thread([child = opening.child] { waitpid(child, nullptr, 0); }).detach();
    }
}

bool Links::Open(const std::string& url, Callback<void()> onFailure) {
    if (!IsSafe(url)) {
        Refuse(url);
        return false;
    }
    if (!m_Opener.empty()) {
        // The argument array needs writable characters, hence the copies.
        std::string opener = m_Opener;
        std::string address = url;
        char* const arguments[] = {opener.data(), address.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            Refuse(url);
            return false;
        }
        m_Running.push_back({child, url, std::move(onFailure)});
    }
    m_Opened.push_back(url);
    return true;
}

void Links::Poll() {
    std::vector<Opening> failed;
    std::erase_if(m_Running, [&failed](Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.child, &status, WNOHANG);
        // 0 means still running; an error, -1, goes on and counts as a failure.
        if (ended == 0) return false;
        const bool isOpened = ended == opening.child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!isOpened) failed.push_back(std::move(opening));
        return true;
    });
    // Runs after the erasing is done, because a callback may call Open, which adds to m_Running.
    for (const Opening& opening : failed) {
        Refuse(opening.url);
        opening.onFailure();
    }
}

} // namespace engine
