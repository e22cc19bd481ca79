#pragma once

#include <string>
#include <vector>

namespace engine {

/// The service that opens an address outside the game, in the browser or the mail program.
class Links {
public:
    /// Without a desktop the links are only noted.
    explicit Links(bool hasDesktop) : m_HasDesktop(hasDesktop) {}

    /// Only http, https and mailto are opened. False for any other address, and when nothing could open it.
    bool Open(const std::string& url);
    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    bool m_HasDesktop;
    std::vector<std::string> m_Opened;
};

} // namespace engine
