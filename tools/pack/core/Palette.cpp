/*
 * Loads colour names once and replaces a name at the start of a text by its colour, with an
 * optional opacity. Without a palette file there are no names, and each text stays as it is.
 */
#include "tools/pack/core/Palette.h"

#include "tools/pack/core/Yaml.h"

namespace pack {

Palette::Palette(const Path& content) {
    const Path file = content / "palette.yaml";
    if (!std::filesystem::exists(file)) return;
    const Yaml colors = Yaml::Load(file);
    for (const auto& entry : colors.Entries())
        m_Colors[entry.key] = entry.value.Text();
}

std::string Palette::Resolve(const std::string& text) const {
    const size_t space = text.find(' ');
    const auto found = m_Colors.find(text.substr(0, space));
    if (found == m_Colors.end()) return text;
    if (space == std::string::npos) return found->second;
    if (!text.ends_with('%')) return text;
    const int percent = std::clamp(std::atoi(text.c_str() + space), 0, 100);
    // Adding 50 rounds to the nearest: 50% gives 12800 / 100 = 128, which is 80 in hex.
    return fmt::format("{}{:02x}", found->second, (percent * 255 + 50) / 100);
}

} // namespace pack
