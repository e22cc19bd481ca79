#pragma once

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

} // namespace server

/// Lists the fields of a struct that are stored. A field that a stored document lacks keeps its default.
#define STORED(Type, ...) NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)
