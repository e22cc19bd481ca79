#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Whether the bytes begin as a PNG file does.
bool IsPng(std::string_view file);
/// Reads a PNG file of any kind straight into 8-bit RGBA, with no copy between. Nothing for a damaged file.
std::optional<Bitmap> ReadPng(std::string_view file);

} // namespace engine
