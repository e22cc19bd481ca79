#pragma once

#include "server/http/Message.h"

#include <filesystem>

namespace server {

/// The file that PATH names below ROOT, never one outside it. PATH.html and PATH/index.html are tried too.
Reply ServeFile(const std::filesystem::path& root, const std::string& path);

} // namespace server
