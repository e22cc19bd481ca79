#pragma once

#include <string>
#include <string_view>

/// The addresses of the game server and of the web site. Both bases are settings, and end without a slash.
namespace NetWorkURL {

std::string GetURLDomain();
std::string GetURLBase();
std::string GetURLBaseMovie();

/// Moves the game server for the rest of this run. It will be sent the account's keys, so anything but an https
/// origin is ignored.
void ChangeURLDomain(std::string_view newBase);

std::string GetURLWebSite();
std::string GetURLBaseImage();
/// The folder of the web pages, with its slash.
std::string GetURLNotice();
std::string GetURLNoticeInfo();
std::string GetURLNoticeAgreement();
std::string GetURLMaintenance();
std::string GetPlatformFolder();

/// The address of a picture that an answer names. Whatever `path` is, the address stays on the web site.
std::string ImageURL(std::string_view path);

constexpr bool IsDEVServer() {
    return false;
}

constexpr bool IsSTGServer() {
    return false;
}

constexpr bool IsMasterServer() {
    return true;
}

} // namespace NetWorkURL
