#pragma once

#include <string_view>

/// Marks an operation whose body is still to be written. It warns once and returns.
void NotBuilt(std::string_view operation);
