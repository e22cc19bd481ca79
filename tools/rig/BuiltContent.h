#pragma once

#include <filesystem>

/// The content that the build made beside the running program's folder.
std::filesystem::path BuiltContent();
