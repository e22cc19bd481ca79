/*
 * Keeps settings as trimmed texts in one map, where a later assignment of a key replaces the
 * earlier one. Load hands a file's lines to Assign, which splits them and stores the parts through
 * Set.
 */
#include "engine/host/Config.h"

#include "engine/util/Strings.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace engine {

void Config::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // A directory can open as a stream, and would then pass for an empty file.
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("cannot read the config file {}", file.string()));
    }

    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const auto text = Trim(line);
        if (text.empty() || text.starts_with('#') || Assign(text)) continue;
        // The lines before the faulty one have already been stored when this is thrown.
        throw std::runtime_error(fmt::format("{}:{}: expected \"key = value\"", file.string(), number));
    }
}

bool Config::Assign(std::string_view assignment) {
    // Only the first equals sign splits: "a = b=c" gives the key "a" and the value "b=c".
    const std::size_t equals = assignment.find('=');
    const std::string key(Trim(assignment.substr(0, equals)));
    if (equals == std::string_view::npos || key.empty()) return false;
    Set(key, std::string(Trim(assignment.substr(equals + 1))));
    return true;
}

void Config::Set(std::string key, std::string value) {
    m_Values[std::move(key)] = std::move(value);
}

std::string Config::Get(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() ? found->second : std::string(fallback);
}

} // namespace engine
