#pragma once

#include <filesystem>
#include <string>

/// Where the downloadable content lies, on the server and on the device.
namespace AssetBundleAddress {

inline constexpr auto MOVIE_NAME = "openingmovie.mp4";

std::string GetDownloadRootPath();

/// The content folder.
std::filesystem::path GetInstallTargetPath();
/// The folder of the packs.
std::filesystem::path GetInstallAssetBundlePath();
std::filesystem::path GetManifestFilePath();
std::filesystem::path GetMovieFilePath();

} // namespace AssetBundleAddress
