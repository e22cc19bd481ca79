#pragma once

#include "engine/assets/AssetLibrary.h"

/// The folder that the build packed the content into.
std::filesystem::path BuiltContentFolder();

/// A library with every pack open: built-in, downloadable and the fixtures of tests/content.
std::shared_ptr<engine::AssetLibrary> OpenBuiltContent();
