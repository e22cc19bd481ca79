/*
 * Parses an SVG with librsvg and draws all of it, or chosen elements, into a Picture. The
 * constructor settles the canvas size once, and each later rendering uses that canvas, so elements
 * drawn one by one keep their places relative to each other. InkOf draws at one pixel per unit
 * through Draw and then searches the pixels. Library errors and unusable files end as a
 * ContentError.
 */
#include "tools/pack/art/SvgDocument.h"

namespace pack {
namespace {

void ThrowOnError(GError* error, const Origin& origin) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(origin, message);
}

// To librsvg a null id means the whole document.
const char* OrNull(const std::string& selector) {
    return selector.empty() ? nullptr : selector.c_str();
}

} // namespace

SvgDocument::SvgDocument(const std::string& text, const Origin& origin) : m_Origin(origin) {
    GError* error = nullptr;
    m_Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowOnError(error, origin);
    // This fails when the file gives no size that converts to pixels, and the size then comes from
    // the viewBox.
    if (rsvg_handle_get_intrinsic_size_in_pixels(m_Handle.get(), &m_Canvas.width, &m_Canvas.height)) return;

    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(m_Handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox) throw ContentError(origin, "needs a viewBox, or a width and a height");
    // Only the size of the viewBox counts, as boxes are measured from the top left: "10 10 24 24"
    // gives a canvas of 24 x 24 at 0, 0.
    m_Canvas = {0, 0, viewBox.width, viewBox.height};
}

// Measured on pixels: the library's own ink box takes in the canvas's origin for some paths.
RsvgRectangle SvgDocument::InkOf(const std::vector<Yaml>& ids) const {
    // Rounded up, so that a canvas 23.5 wide keeps its last, partly covered column.
    const glm::ivec2 size(std::ceil(m_Canvas.width), std::ceil(m_Canvas.height));
    const Picture picture(size.x, size.y);
    Draw(picture, {0, 0, static_cast<double>(size.x), static_cast<double>(size.y)}, ids);
    cairo_surface_flush(picture.Surface());
    // Rows of ARGB32 have no padding, so one index can run through the whole picture.
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture.Surface()));

    // Both corners start at the wrong end, so the first inked pixel sets them. Ink at (3, 5) and
    // (7, 6) gives low (3, 5) and high (8, 7), a box 5 wide and 2 high.
    glm::dvec2 low(size);
    glm::dvec2 high(0);
    for (int index = 0; index < size.x * size.y; ++index) {
        // Zero is a fully transparent pixel; even the faintest alpha counts as ink.
        if (pixels[index] == 0) continue;
        const glm::dvec2 point(index % size.x, index / size.x);
        low = glm::min(low, point);
        high = glm::max(high, point + 1.0);
    }
    // One inked pixel makes high.x at least 1, so 0 means that there was none.
    if (high.x == 0) throw ContentError(m_Origin, "nothing is drawn that could be cropped");
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SvgDocument::Draw(const Picture& picture, const RsvgRectangle& view, const std::vector<Yaml>& ids) const {
    const Picture::Painter painter = picture.Paint();
    // A point is first moved by the view's corner and then scaled. With a view of 50 x 50 at (10,
    // 20) and a picture of 100 x 100, (60, 70) lands on (100, 100).
    cairo_scale(painter.get(), picture.Width() / view.width, picture.Height() / view.height);
    cairo_translate(painter.get(), -view.x, -view.y);
    // Selectors checks every id first, so an unknown one throws before anything is drawn.
    for (const std::string& selector : Selectors(ids)) {
        GError* error = nullptr;
        rsvg_handle_render_layer(m_Handle.get(), painter.get(), OrNull(selector), &m_Canvas, &error);
        ThrowOnError(error, m_Origin);
    }
}

std::vector<std::string> SvgDocument::Selectors(const std::vector<Yaml>& ids) const {
    if (ids.empty()) return {""};
    std::vector<std::string> selectors;
    for (const Yaml& id : ids) {
        selectors.push_back("#" + id.Text());
        if (!rsvg_handle_has_sub(m_Handle.get(), selectors.back().c_str())) {
            // The error points to the place that names the id, not to the SVG.
            id.Fail(fmt::format("{} has no element '{}'", m_Origin.file, id.Text()));
        }
    }
    return selectors;
}

} // namespace pack
