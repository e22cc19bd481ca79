#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The service that holds the settings of the installation, such as the server's address, as texts by key.
class Config {
public:
    /// Adds the "key = value" lines of a file; a line that starts with # is a comment. Throws std::runtime_error,
    /// with the file and the line, when it cannot be read.
    void Load(const std::filesystem::path& file);
    /// Adds one "key=value". False when `assignment` has another form.
    bool Assign(std::string_view assignment);
    void Set(std::string key, std::string value);

    std::string Get(std::string_view key, std::string_view fallback = {}) const;

private:
    std::map<std::string, std::string, std::less<>> m_Values;
};

} // namespace engine
