#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Clock;

/// A text file of dated lines, which stands in for a service beyond the machine. When it grows large, it is renamed to
/// FILE.old and begun anew.
class Journal {
public:
    Journal(std::filesystem::path file, const Clock& clock) : m_File(std::move(file)), m_Clock(clock) {}

    void Write(std::string_view entry) const;
    /// The entries without their dates, oldest first.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path m_File;
    const Clock& m_Clock;
};

} // namespace engine
