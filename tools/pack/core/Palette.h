#pragma once

#include "tools/pack/core/Files.h"

#include <map>
#include <string>

namespace pack {

/// The named colours of content/palette.yaml, which templates and art share.
class Palette {
public:
    explicit Palette(const Path& content);

    /// "ink" gives "#5a3d36" and "ink 50%" gives "#5a3d3680". Any other text comes back as it is.
    std::string Resolve(const std::string& text) const;

private:
    std::map<std::string, std::string> m_Colors;
};

} // namespace pack
