#pragma once

/// Where things lie in the built content folder.
namespace engine::ContentLayout {

/// The packs that ship with the program, each named "<pack>.pack".
inline constexpr auto BuiltInFolder = "builtin";
/// The packs that only the tests use, named likewise.
inline constexpr auto FixtureFolder = "fixtures";
inline constexpr auto PackExtension = ".pack";
/// What the server offers for download.
inline constexpr auto DownloadRoot = "site/Assets/Android/Assets";
/// Follows the name of a page of pictures in the name of its copy at half the size, which the pack tool makes for
/// the pictures that only the canvas draws.
inline constexpr auto HalfPageSuffix = "@half";
/// Followed by the pack's name in lower case, below the download root and again on the device.
inline constexpr auto DownloadPrefix = "object/resource/";

} // namespace engine::ContentLayout
