// The banners that the game shows at its various places.

#include "server/Feature.h"

namespace server {
namespace {

Json GetBanners(Call& call) {
    const int place = call.Int("place_id");
    Json banners = Json::array();
    for (Json row : call.game.tables.Rows("banners")) {
        if (row.value("place_id", 0) != place) continue;
        row.erase("place_id");
        banners.push_back(std::move(row));
    }
    return {{"Banner", banners}};
}

const Route routes[] = {{"banner/get", GetBanners}};

} // namespace
} // namespace server
