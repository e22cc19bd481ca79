/*
 * Builds the addresses of the content from two roots, the URL domain on the server and the data
 * folder on the device. The packs, the manifest and the movie all hang on GetInstallTargetPath, so
 * changing it moves them together.
 */
#include "net/content/AssetBundleAddress.h"

#include "engine/assets/ContentLayout.h"
#include "engine/io/Folders.h"
#include "foundation/Engine.h"
#include "net/NetWorkURL.h"

namespace AssetBundleAddress {

std::string GetDownloadRootPath() {
    return NetWorkURL::GetURLDomain() + "/Assets/Android/Assets";
}

std::filesystem::path GetInstallTargetPath() {
    return Service<Folders>().data / "Assets";
}

std::filesystem::path GetInstallAssetBundlePath() {
    return GetInstallTargetPath() / ContentLayout::DownloadPrefix;
}

std::filesystem::path GetManifestFilePath() {
    return GetInstallTargetPath() / "AssetBundle";
}

std::filesystem::path GetMovieFilePath() {
    return GetInstallTargetPath() / MOVIE_NAME;
}

} // namespace AssetBundleAddress
