#pragma once

#include "engine/core/Record.h"

#include <string>

/// One banner picture and where a tap on it leads.
struct BannerInfo {
    int target_id = 0;
    std::string image_path;
    int link_id = 0;
    std::string link_url;
    FIELDS(target_id, image_path, link_id, link_url)
};
