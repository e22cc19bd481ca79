#include "engine/assets/PackManifest.h"

#include "engine/assets/Pack.h"
#include "engine/util/Strings.h"

namespace engine {

// The manifest is itself a pack, with a member for each pack that lists its dependencies, one to a line.
PackManifest::PackManifest(const std::filesystem::path& file) {
    const Pack manifest(file);
    for (const auto& [kind, name] : manifest.Entries()) {
        if (kind != "dependencies") throw PackError(fmt::format("The file {} is no manifest", file.string()));
        std::vector<std::string> dependencies = Split(manifest.Read(kind, name), "\n");
        std::erase(dependencies, "");
        m_Dependencies.emplace(name, std::move(dependencies));
    }
}

std::vector<std::string> PackManifest::Packs() const {
    std::vector<std::string> packs;
    for (const auto& [pack, dependencies] : m_Dependencies)
        packs.push_back(pack);
    return packs;
}

std::vector<std::string> PackManifest::DependenciesOf(const std::string& pack) const {
    const auto found = m_Dependencies.find(pack);
    return found == m_Dependencies.end() ? std::vector<std::string>() : found->second;
}

} // namespace engine
