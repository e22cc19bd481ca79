/*
 * Moves a single picture through a movie by key frames. The constructor renders the picture once,
 * from an emoji or an SVG file, and reads the keys; Draw then asks PoseAt for the pose at a moment
 * and paints the picture with it.
 */
#include "tools/pack/movie/MovieLayer.h"

#include "tools/pack/art/Emoji.h"
#include "tools/pack/art/SvgDocument.h"

namespace pack {
namespace {

/// Scaling by next to nothing would spoil the picture for good.
constexpr double SmallestScale = 0.02;

// An emoji takes precedence over an SVG file. Without ids the whole canvas is used. The width sets
// the zoom for both sides: a view of 50 x 30 with width 200 becomes 200 x 120.
Picture CutOut(const Yaml& settings, const Path& art) {
    if (settings["emoji"]) return DrawEmoji(settings["emoji"]);
    const SvgDocument document(ReadFile(art / settings["svg"].Text()), settings.Where());
    const std::vector<Yaml> ids = settings["id"].OneOrMany();
    const RsvgRectangle view = ids.empty() ? document.Canvas() : document.InkOf(ids);
    const double zoom = settings["width"] ? settings["width"].Float() / view.width : 1;
    const Picture picture(static_cast<int>(view.width * zoom), static_cast<int>(view.height * zoom));
    document.Draw(picture, view, ids);
    return picture;
}

} // namespace

MovieLayer::MovieLayer(const Yaml& settings, const Path& art) : m_Picture(CutOut(settings, art)) {
    settings.AllowOnly({"svg", "id", "emoji", "width", "keys"});
    // Lives outside the loop, so numbers that a key leaves out at its end keep the value of the
    // key before, or these defaults in the first key.
    Key key{0, 0, 0, 1, 1, 0};
    for (const Yaml& written : settings["keys"].Items()) {
        if (written.Items().size() > key.size()) written.Fail("this key has too many numbers");
        std::ranges::transform(written.Items(), key.begin(), &Yaml::Float);
        // Equal times are refused too, so PoseAt never blends over a span of zero length.
        if (!m_Keys.empty() && key[Time] <= m_Keys.back()[Time]) written.Fail("keys must be in the order of time");
        m_Keys.push_back(key);
    }
    // PoseAt and Draw rely on there being a first and a last key.
    if (m_Keys.empty()) settings.Fail("a layer needs keys");
}

// Needs a time no earlier than the first key, which Draw sees to; otherwise there would be no key
// before `next`. After the last key its pose stays.
MovieLayer::Key MovieLayer::PoseAt(double seconds) const {
    const auto next = std::ranges::find_if(m_Keys, [seconds](const Key& key) { return key[Time] > seconds; });
    if (next == m_Keys.end()) return m_Keys.back();
    const Key& last = *std::prev(next);
    // Eases in and out: a quarter of the way between two keys gives 0.25 * 0.25 * (3 - 0.5) =
    // 0.156.
    const double share = glm::smoothstep(last[Time], (*next)[Time], seconds);
    Key pose{};
    std::ranges::transform(last, *next, pose.begin(),
                           [share](double from, double to) { return std::lerp(from, to, share); });
    return pose;
}

void MovieLayer::Draw(cairo_t* painter, double seconds) const {
    if (seconds < m_Keys.front()[Time]) return;
    const Key pose = PoseAt(seconds);
    if (pose[Scale] < SmallestScale || pose[Opacity] <= 0) return;
    // Saving and restoring keeps this layer's transformation away from whatever is painted next.
    cairo_save(painter);
    cairo_translate(painter, pose[X], pose[Y]);
    cairo_rotate(painter, glm::radians(pose[Degrees]));
    cairo_scale(painter, pose[Scale], pose[Scale]);
    // The offset of half the size puts the picture's centre on the pose's position, so it also
    // turns and grows about its centre.
    cairo_set_source_surface(painter, m_Picture.Surface(), -m_Picture.Width() / 2.0, -m_Picture.Height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, pose[Opacity]);
    cairo_restore(painter);
}

} // namespace pack
