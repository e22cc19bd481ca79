/*
 * Describes the banner/get call, which sends one display place and receives the banners for it.
 */
#pragma once

#include "data/wire/BannerInfo.h"
#include "net/NetworkRequest.h"

struct NWBannerGet {
    static constexpr auto Path = "banner/get";

    /// The places at which banners are shown.
    enum class BANNER_ID {
        // The values run on from 1 to 11 for Rotation and are what the request carries, so
        // inserting a place in the middle would renumber those after it.
        CordeNormal = 1,
        CordeEvent,
        EventTop,
        EventHome,
        GachaNormal,
        GachaEvent,
        PickupEvent,
        PickupSale,
        News,
        EventTopFull,
        Rotation
    };

    struct SendData {
        BANNER_ID place_id{};
        FIELDS(place_id)
    };

    struct Response {
        std::vector<BannerInfo> Banner;
        FIELDS(Banner)
    };
};

using NetworkRequestBannerGet = NetworkRequest<NWBannerGet>;
