#pragma once

#include <stdexcept>
#include <string>

namespace pack {

/// A place in the content. Line 0 stands for the whole file.
struct Origin {
    std::string file;
    int line = 0;

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A mistake in the content, worded as "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, const std::string& message)
        : std::runtime_error(origin.ToString() + ": " + message) {}
};

} // namespace pack
