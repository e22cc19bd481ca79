/*
 * Wraps a Cairo image surface of four bytes a pixel and builds scaled drawing, mirroring, halving
 * and PNG encoding on it. The surface is held by a shared pointer that destroys it with its last
 * owner, so even a const picture can be drawn on. Mirrored goes through Draw and leaves the work
 * to Cairo, while Halved reads and writes the bytes itself and has to keep Cairo informed about
 * that.
 */
#include "tools/pack/art/Picture.h"

namespace pack {
namespace {

constexpr int BytesPerPixel = 4;

} // namespace

Picture::Picture(int width, int height)
    : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

void Picture::Draw(const Picture& other, double x, double y, double width, double height) const {
    const Painter painter = Paint();
    // Moving comes before scaling, so x and y count in pixels of this picture and not in those of
    // `other`.
    cairo_translate(painter.get(), x, y);
    cairo_scale(painter.get(), width / other.Width(), height / other.Height());
    cairo_set_source_surface(painter.get(), other.Surface(), 0, 0);
    cairo_paint(painter.get());
}

Picture Picture::Mirrored() const {
    const Picture mirrored(Width(), Height());
    // A negative width flips the drawing around its starting edge: at width 10, column edge 0
    // lands on 10 and edge 10 on 0.
    mirrored.Draw(*this, Width(), 0, -Width(), Height());
    return mirrored;
}

// Cairo keeps premultiplied colour, so each byte is averaged on its own: a transparent pixel lends a neighbour no
// colour, and the mean stays premultiplied.
Picture Picture::Halved() const {
    if (Width() % 2 != 0 || Height() % 2 != 0) {
        throw std::logic_error(fmt::format("a picture of {} x {} cannot be halved", Width(), Height()));
    }
    // Drawing that Cairo still holds back must reach the memory before the bytes are read.
    cairo_surface_flush(Surface());
    const Picture half(Width() / 2, Height() / 2);
    const unsigned char* const source = cairo_image_surface_get_data(Surface());
    unsigned char* const target = cairo_image_surface_get_data(half.Surface());
    const int sourceStride = cairo_image_surface_get_stride(Surface());
    const int targetStride = cairo_image_surface_get_stride(half.Surface());
    for (int row = 0; row < half.Height(); ++row) {
        const unsigned char* const upper = source + 2 * row * sourceStride;
        const unsigned char* const lower = upper + sourceStride;
        unsigned char* const halved = target + row * targetStride;
        for (int byte = 0; byte < half.Width() * BytesPerPixel; ++byte) {
            // The same channel of the left one of the two source pixels.
            const int left = byte / BytesPerPixel * 2 * BytesPerPixel + byte % BytesPerPixel;
            // For byte 5, channel 1 of target pixel 1, left is 1 * 2 * 4 + 1 = 9 and right is 13.
            const int right = left + BytesPerPixel;
            const int sum = upper[left] + upper[right] + lower[left] + lower[right];
            // Adding 2 rounds to the nearest: a sum of 6 gives 2, and the largest, 1020, still
            // gives 255.
            halved[byte] = static_cast<unsigned char>((sum + 2) / 4);
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(half.Surface());
    return half;
}

std::string Picture::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo hands over the PNG in pieces, which the callback joins in `png`.
    const cairo_status_t status = cairo_surface_write_to_png_stream(Surface(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace pack
