/*
 * Joins the addresses from a base and fixed folders. Those of the game server go through
 * GetURLDomain, which prefers what ChangeURLDomain stored, so a move counts from the next address
 * asked for. Those of the web site do not follow the move.
 */
#include "net/NetWorkURL.h"

#include "foundation/Engine.h"
#include "foundation/Env.h"

namespace NetWorkURL {
namespace {

struct MovedServer {
    std::string DomainBase;
};

std::string_view WithoutLastSlash(std::string_view address) {
    if (address.ends_with('/')) address.remove_suffix(1);
    return address;
}

bool IsHttpsOrigin(std::string_view address) {
    constexpr std::string_view Scheme = "https://";
    if (!address.starts_with(Scheme) || address.size() == Scheme.size()) return false;
    // A slash, '@' or '?' is not among these characters, so neither a path nor a user part can
    // come in with the host.
    return std::ranges::all_of(address.substr(Scheme.size()), [](unsigned char letter) {
        return std::isalnum(letter) || std::string_view(".-:[]").find(letter) != std::string_view::npos;
    });
}

} // namespace

std::string GetURLDomain() {
    const std::string& moved = Local<MovedServer>().DomainBase;
    return moved.empty() ? App::Env::ApiHostName() : moved;
}

std::string GetURLBase() {
    return GetURLDomain() + App::Env::ApiPath;
}

std::string GetURLBaseMovie() {
    return GetURLDomain() + "/" + App::Env::MovieDataPath;
}

void ChangeURLDomain(std::string_view newBase) {
    // One closing slash is dropped before the test, which would refuse it.
    newBase = WithoutLastSlash(newBase);
    if (IsHttpsOrigin(newBase)) Local<MovedServer>().DomainBase = newBase;
}

std::string GetURLWebSite() {
    return App::Env::NoticeHostName();
}

std::string GetURLBaseImage() {
    return GetURLWebSite();
}

std::string GetURLNotice() {
    return GetURLWebSite() + "/";
}

std::string GetURLNoticeInfo() {
    return GetURLNotice() + "info/" + GetPlatformFolder() + "/";
}

std::string GetURLNoticeAgreement() {
    return GetURLNotice() + "agreement/";
}

std::string GetURLMaintenance() {
    return GetURLNotice() + "api/";
}

std::string GetPlatformFolder() {
    return App::Env::NorticeTargetRoot;
}

std::string ImageURL(std::string_view path) {
    // The slash also ends the host name: without it, a path such as ".other" would become part of
    // the host.
    return GetURLBaseImage() + (path.starts_with('/') ? "" : "/") + std::string(path);
}

} // namespace NetWorkURL
