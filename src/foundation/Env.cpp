/*
 * Reads server addresses from the configuration, where some fall back on another address when they
 * are not set.
 */
#include "foundation/Env.h"

#include "engine/host/Config.h"
#include "foundation/Engine.h"

namespace App::Env {
namespace {

std::string Address(std::string_view key, std::string_view fallback = {}) {
    std::string address = Service<Config>().Get(key, fallback);
    // Only one slash is removed; a fallback passes through here as well.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

} // namespace

std::string ApiHostName() {
    return Address("server_base");
}

std::string AssetDataHostName() {
    return Address("content_base", ApiHostName());
}

std::string NoticeHostName() {
    return Address("web_site_base");
}

std::string OfficialURL() {
    return Address("official_url", NoticeHostName());
}

} // namespace App::Env
