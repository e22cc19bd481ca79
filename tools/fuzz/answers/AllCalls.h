#pragma once

#include "net/NetworkRequestBase.h"

#include <memory>
#include <string_view>

/// A new request of the call with this path, as the game would make it, or null for a path that no call has.
std::shared_ptr<NetworkRequestBase> MakeRequest(std::string_view path);
