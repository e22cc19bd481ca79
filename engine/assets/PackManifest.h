#pragma once

#include "engine/assets/PackError.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Tells which downloadable packs there are and which others each one needs. A pack goes by its path, such as
/// "object/resource/master_city".
class PackManifest {
public:
    /// Throws a PackError when the file is missing or damaged.
    explicit PackManifest(const std::filesystem::path& file);

    std::vector<std::string> Packs() const;
    /// The direct dependencies. An unknown pack has none.
    std::vector<std::string> DependenciesOf(const std::string& pack) const;

private:
    std::map<std::string, std::vector<std::string>> m_Dependencies;
};

} // namespace engine
