#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The service through which a text id such as "Global/102" becomes words. The game provides it.
class TextSource {
public:
    virtual ~TextSource() = default;

    /// Nothing while the id is unknown; a label then asks again each frame that it is shown.
    virtual std::optional<std::string> FindText(std::string_view id) const = 0;
};

} // namespace engine
