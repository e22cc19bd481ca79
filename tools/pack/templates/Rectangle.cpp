/*
 * Works out anchors, pivot, position and size from the short forms, each axis on its own. The
 * readers turn the YAML into numbers, Place chooses the layout of one axis from the margins that
 * are given, and RectangleFields joins the two axes again. Anchors and pivots are fractions that
 * run from left to right and from bottom to top, so `top` has a y of 1.
 */
#include "tools/pack/templates/Rectangle.h"

namespace pack {
namespace {

/// One direction of a rectangle.
struct Span {
    float anchorMin;
    float anchorMax;
    float pivot;
    float position;
    float size;
};

/// The distances from the parent's edges: left and right, or bottom and top.
struct Margins {
    std::optional<float> low;
    std::optional<float> high;
};

glm::vec2 ReadPair(const Yaml& pair) {
    const std::vector<float> numbers = pair.Floats(2);
    return {numbers[0], numbers[1]};
}

glm::vec2 ReadPoint(const Yaml& point) {
    static const std::map<std::string, glm::vec2> named{
        {"top_left", {0, 1}},    {"top", {0.5, 1}},      {"top_right", {1, 1}},
        {"left", {0, 0.5}},      {"center", {0.5, 0.5}}, {"right", {1, 0.5}},
        {"bottom_left", {0, 0}}, {"bottom", {0.5, 0}},   {"bottom_right", {1, 0}}};
    if (point.IsList()) return ReadPair(point);
    const auto found = named.find(point.Text());
    if (found == named.end()) point.Fail("'" + point.Text() + "' is no point such as center, top or bottom_left");
    return found->second;
}

std::array<Margins, 2> ReadMargins(const Yaml& stretch) {
    if (!stretch) return {};
    const std::vector<Yaml> sides = stretch.IsScalar() ? std::vector(4, stretch) : stretch.Items();
    if (sides.size() != 4) stretch.Fail("stretch takes one number, or [left, top, right, bottom]");
    const auto side = [&](size_t index) { return sides[index] ? std::optional(sides[index].Float()) : std::nullopt; };
    // The written order goes round the rectangle, while a Margins pairs opposite sides: [10, 20,
    // 30, 40] gives 10 and 30 across, 40 and 20 from bottom to top.
    return {Margins{side(0), side(2)}, Margins{side(3), side(1)}};
}

glm::vec2 ReadSize(const Yaml& written, glm::vec2 size) {
    if (const Yaml& given = written["size"]) size = given.IsScalar() ? glm::vec2(given.Float()) : ReadPair(given);
    // `width` and `height` each replace one axis of `size`, or of the usual size, and leave the
    // other alone.
    if (written["width"]) size.x = written["width"].Float();
    if (written["height"]) size.y = written["height"].Float();
    return size;
}

Span Place(const Margins& margins, float anchor, std::optional<float> givenPivot, float size) {
    const auto& [low, high] = margins;
    if (low && high) {
        const float pivot = givenPivot.value_or(0.5f);
        // Between two edges the size is what is added to the parent's, hence negative for positive
        // margins. Margins of 10 and 20 with a pivot of 0.5 give a size of -30 and a position of
        // 10 - 15 = -5.
        const float growth = -(*low + *high);
        return {0, 1, pivot, *low + growth * pivot, growth};
    }
    if (!low && !high) return {anchor, anchor, givenPivot.value_or(anchor), 0, size};
    const float edge = low ? 0 : 1;
    const float pivot = givenPivot.value_or(edge);
    // Held to one edge, the position runs from that edge to the pivot. With 20 from the high edge,
    // a size of 100 and a pivot of 0.5 it is -20 + 100 * (0.5 - 1) = -70.
    return {edge, edge, pivot, (low ? *low : -*high) + size * (pivot - edge), size};
}

} // namespace

engine::Value RectangleFields(const Yaml& written, std::optional<glm::vec2> usualSize) {
    // Only `pivot` may be written for this to hold. An `at` is enough to end it, and the repeat
    // step in Expansion writes one even for its first round.
    const bool fillsParent = !usualSize && written.Without({"pivot"}).Entries().empty();
    const auto margins = ReadMargins(fillsParent ? Yaml::Scalar("0", {}) : written["stretch"]);
    const glm::vec2 anchor = written["anchor"] ? ReadPoint(written["anchor"]) : glm::vec2(0.5f);
    const glm::vec2 at = written["at"] ? ReadPair(written["at"]) : glm::vec2(0);
    const glm::vec2 size = ReadSize(written, usualSize.value_or(glm::vec2(0)));

    std::array<Span, 2> spans{};
    for (const int axis : {0, 1}) {
        const auto pivot = written["pivot"] ? std::optional(ReadPoint(written["pivot"])[axis]) : std::nullopt;
        spans[axis] = Place(margins[axis], anchor[axis], pivot, size[axis]);
        // Added in each layout, so `at` also moves a stretched rectangle.
        spans[axis].position += at[axis];
    }
    const auto both = [&](float Span::* part) { return engine::Value::Array{spans[0].*part, spans[1].*part}; };
    return engine::Value::Members{{"anchorMin", both(&Span::anchorMin)},
                                  {"anchorMax", both(&Span::anchorMax)},
                                  {"pivot", both(&Span::pivot)},
                                  {"position", both(&Span::position)},
                                  {"size", both(&Span::size)}};
}

} // namespace pack
