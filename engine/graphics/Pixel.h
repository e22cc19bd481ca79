#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>

namespace engine {

/// A colour of four 8-bit channels. Red, green and blue are not multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel WhitePixel{255, 255, 255, 255};

/// Clamps each channel to 0..1 and rounds it to the nearest step.
Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

/// Channel by channel, with 255 standing for 1.
Pixel operator*(Pixel left, Pixel right);

/// Multiplies red, green and blue by alpha, as the graphics device keeps them.
void PremultiplyAlpha(std::span<Pixel> pixels);

} // namespace engine
