#pragma once

#include "tools/pack/art/Picture.h"

#include <vector>

namespace pack {

/// Pictures arranged on as few pages as simple shelves allow.
struct Atlas {
    /// Where a picture lies on its page: the top left corner, and the size that its sprite covers.
    struct Place {
        size_t page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// With `isEven`, every place and size is even, so that the pages can be halved into whole pixels: a picture of
    /// an odd side gets one more column or row that repeats its edge.
    Atlas(const std::vector<Picture>& pictures, bool isEven);

    std::vector<Picture> pages;
    /// In the order of the pictures.
    std::vector<Place> places;
};

} // namespace pack
