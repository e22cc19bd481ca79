/*
 * Parses hex colours, compares rectangles, interpolates, rounds and converts between Euler angles
 * and quaternions. The functions share no state, and each works from its arguments and its own
 * object alone.
 */
#include "engine/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // "#f80" becomes "ff8800", and the next line adds full opacity: "ff8800ff".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;

    uint32_t packed = 0;
    const char* last = digits.data() + digits.size();
    // The parser stops at the first character that is no hex digit, so ending early means
    // malformed text.
    if (std::from_chars(digits.data(), last, packed, 16).ptr != last) return std::nullopt;
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that only share an edge do not overlap, though Contains
    // counts a point on the edge as inside.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // For rectangles that lie apart, the far corner is raised to the near one, which gives a size
    // of zero rather than a negative one.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Vec2 Lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * Clamp01(share);
}

Vec3 Lerp(Vec3 from, Vec3 to, float share) {
    return from + (to - from) * Clamp01(share);
}

Color Lerp(Color from, Color to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The product applies from right to left: first the turn about Z, then X, then Y. ToEuler
    // extracts in the same order and must change along with it.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    Vec3 angles(0);
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

} // namespace engine
