#pragma once

#include "tools/pack/art/Picture.h"

#include <functional>

namespace pack {

struct MovieFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

/// The bytes of a silent MP4 file, whose frames `draw` paints one after the other.
std::string EncodeMovie(const MovieFormat& format, const std::function<void(const Picture&, int frame)>& draw);

} // namespace pack
