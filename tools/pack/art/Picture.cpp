#include "tools/pack/art/Picture.h"

namespace pack {

Picture::Picture(int width, int height)
    : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Picture::Draw(const Picture& other, double x, double y, double width, double height) const {
    const Painter painter = Paint();
    cairo_translate(painter.get(), x, y);
    cairo_scale(painter.get(), width / other.Width(), height / other.Height());
    cairo_set_source_surface(painter.get(), other.Surface(), 0, 0);
    cairo_paint(painter.get());
}

Picture Picture::Mirrored() const {
    const Picture mirrored(Width(), Height());
    mirrored.Draw(*this, Width(), 0, -Width(), Height());
    return mirrored;
}

std::string Picture::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace pack
