#pragma once

#include "engine/animation/ClipSet.h"

#include <initializer_list>

/// Reads the written form of a state. Every mistake throws std::runtime_error.
namespace engine::ClipReader {

Clip ReadClip(std::string name, const Value& written, AssetSource& assets);

void Require(bool holds, const std::string& problem);
void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys);
/// The items of a list, nothing for null, or else the one value.
Value::Array OneOrMany(const Value& value);

} // namespace engine::ClipReader
