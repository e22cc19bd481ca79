#pragma once

#include <stdexcept>

namespace engine {

/// A pack or a manifest is missing or damaged. The message names the file.
class PackError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace engine
