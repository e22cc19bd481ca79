#pragma once

#include "data/defs/PlatformType.h"

#include <string>

/// How this build is set up, and the addresses that the installation's settings give it.
namespace App::Env {

enum class ServerType { Development, Staging, Product, Future };
enum class Region { JAPAN, WORLDWIDE };
enum class Language {
    JAPANESE,
    ENGLISH,
    CHINESE_ZHJ,
    CHINESE_ZH,
    KOREAN,
    FRENCH,
    GERMAN,
    SPANISH,
    PORTUGUESE,
    ITALIAN,
    RUSSIAN
};

constexpr PlatformType TargetPlatform = PlatformType::Android;
constexpr ServerType serverType = ServerType::Product;
constexpr bool IsDebug = PURREL_DEVELOPMENT;
constexpr bool ForDevelop = IsDebug;
constexpr bool Product = !ForDevelop;
constexpr bool InEditor = false;

constexpr const char* AppID = "example.purrel";
constexpr const char* Scheme = "https";
constexpr const char* ApiPath = "/api/";
constexpr const char* LocalAssetBundleRoot = "Assets";
constexpr const char* HostAssetBundleRoot = "Assets";
constexpr const char* AssetBundleFileRoot = "AssetBundle";
constexpr const char* ManifestName = "AssetBundle";
constexpr const char* AssetBundleResourcePath = "object/resource/";
constexpr const char* MovieDataPath = "Assets/common/movie";
constexpr const char* AssetTargetRoot = "Android";
constexpr const char* NorticeTargetRoot = "Android";
constexpr const char* JsonName = "ablist.json";

inline Region region = Region::JAPAN;
inline Language language = Language::JAPANESE;

// Each address has its scheme and no slash at the end.

/// The setting "server_base".
std::string ApiHostName();
/// The setting "content_base", or else the game server.
std::string AssetDataHostName();
/// The setting "web_site_base".
std::string NoticeHostName();
/// The setting "official_url", or else the web site.
std::string OfficialURL();

} // namespace App::Env
