/*
 * Each Route enters itself in a map by path when it is constructed, and Find looks it up there.
 */
#include "server/core/Route.h"

namespace server {
namespace {

std::map<std::string, const Route*>& Routes() {
    // Created on first use, so that it exists before any route constant, whichever source is
    // initialised first.
    static std::map<std::string, const Route*> routes;
    return routes;
}

} // namespace

Route::Route(const std::string& path, Handler handler, Access access, Keeping keeping)
    : handler(handler), access(access), keeping(keeping) {
    // The map keeps this address, so a route must live as long as lookups can happen.
    if (!Routes().emplace(path, this).second) throw std::logic_error("two routes for the path " + path);
}

const Route* Route::Find(const std::string& path) {
    const auto found = Routes().find(path);
    return found != Routes().end() ? found->second : nullptr;
}

} // namespace server
