#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

/// The service that opens an address outside the game, in the browser or the mail program.
class Links {
public:
    /// The program that opens the links, such as "xdg-open". Without one the links are only noted.
    explicit Links(std::string opener) : m_Opener(std::move(opener)) {}
    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;
    ~Links();

    /// The program that opens the links from now on.
    void SetOpener(std::string opener) { m_Opener = std::move(opener); }

    /// Only http, https and mailto are opened. False for any other address, and when the opener cannot be started.
    /// The opener may still fail later: then `onFailure` runs, between two frames.
    bool Open(const std::string& url, Callback<void()> onFailure = {});
    const std::vector<std::string>& Opened() const { return m_Opened; }

    /// Hears how the openers under way have ended.
    void Poll();
    bool IsOpening() const { return !m_Running.empty(); }

private:
    struct Opening {
        pid_t child = 0;
        std::string url;
        Callback<void()> onFailure;
    };

    std::string m_Opener;
    std::vector<std::string> m_Opened;
    std::vector<Opening> m_Running;
};

} // namespace engine
