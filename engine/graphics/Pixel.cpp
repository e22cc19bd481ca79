/*
 * Converts colours between floats and 8-bit channels, and multiplies channels in integers.
 */
#include "engine/graphics/Pixel.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float Steps = 255;

std::uint8_t ToChannel(float value) {
    // Written as a negation so that NaN gives 0 too; converting NaN to an integer is undefined.
    if (!(value > 0)) return 0;
    return static_cast<std::uint8_t>(std::min(value, 1.0f) * Steps + 0.5f);
}

std::uint8_t MultiplyChannels(int left, int right) {
    // Adding 127 rounds to the nearest: 200 * 200 / 255 is 156.9 and gives 157.
    return static_cast<std::uint8_t>((left * right + 127) / 255);
}

} // namespace

Pixel ToPixel(const Color& color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / Steps, pixel.g / Steps, pixel.b / Steps, pixel.a / Steps};
}

Pixel operator*(Pixel left, Pixel right) {
    return {MultiplyChannels(left.r, right.r), MultiplyChannels(left.g, right.g), MultiplyChannels(left.b, right.b),
            MultiplyChannels(left.a, right.a)};
}

void PremultiplyAlpha(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        // Rounds down: 200 at alpha 128 gives 100. No channel can end up above its alpha.
        pixel.r = static_cast<std::uint8_t>(pixel.r * alpha / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * alpha / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * alpha / 255);
    }
}

} // namespace engine
