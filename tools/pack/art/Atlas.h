#pragma once

#include "tools/pack/art/Picture.h"

#include <vector>

namespace pack {

/// Pictures arranged on as few pages as simple shelves allow.
struct Atlas {
    /// The top left corner of a picture on its page.
    struct Place {
        size_t page = 0;
        int x = 0;
        int y = 0;
    };

    explicit Atlas(const std::vector<Picture>& pictures);

    std::vector<Picture> pages;
    /// In the order of the pictures.
    std::vector<Place> places;
};

} // namespace pack
