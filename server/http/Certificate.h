#pragma once

#include <filesystem>

namespace server {

/// The server's self-signed certificate for the loopback address, and its key, as two files in a folder.
class Certificate {
public:
    explicit Certificate(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::filesystem::path File() const { return m_Folder / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return m_Folder / "key.pem"; }

    /// Makes a new pair unless the files hold one that is still good. Throws when they cannot be written.
    void Ensure() const;

private:
    bool IsUsable() const;

    std::filesystem::path m_Folder;
};

} // namespace server
