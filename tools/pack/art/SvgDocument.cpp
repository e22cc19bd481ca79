#include "tools/pack/art/SvgDocument.h"

namespace pack {
namespace {

void ThrowOnError(GError* error, const Origin& origin) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(origin, message);
}

const char* OrNull(const std::string& selector) {
    return selector.empty() ? nullptr : selector.c_str();
}

} // namespace

SvgDocument::SvgDocument(const std::string& text, const Origin& origin) : m_Origin(origin) {
    GError* error = nullptr;
    m_Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowOnError(error, origin);
    if (rsvg_handle_get_intrinsic_size_in_pixels(m_Handle.get(), &m_Canvas.width, &m_Canvas.height)) return;

    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(m_Handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox) throw ContentError(origin, "needs a viewBox, or a width and a height");
    m_Canvas = {0, 0, viewBox.width, viewBox.height};
}

RsvgRectangle SvgDocument::InkOf(const std::vector<Yaml>& ids) const {
    glm::dvec2 low(HUGE_VAL);
    glm::dvec2 high(-HUGE_VAL);
    for (const std::string& selector : Selectors(ids)) {
        GError* error = nullptr;
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(m_Handle.get(), OrNull(selector), &m_Canvas, &ink, nullptr, &error);
        ThrowOnError(error, m_Origin);
        low = glm::min(low, glm::floor(glm::dvec2(ink.x, ink.y)));
        high = glm::max(high, glm::ceil(glm::dvec2(ink.x + ink.width, ink.y + ink.height)));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SvgDocument::Draw(const Picture& picture, const RsvgRectangle& view, const std::vector<Yaml>& ids) const {
    const Picture::Painter painter = picture.Paint();
    cairo_scale(painter.get(), picture.Width() / view.width, picture.Height() / view.height);
    cairo_translate(painter.get(), -view.x, -view.y);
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
            id.Fail(fmt::format("{} has no element '{}'", m_Origin.file, id.Text()));
        }
    }
    return selectors;
}

} // namespace pack
