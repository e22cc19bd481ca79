#pragma once

#include <cairo.h>
#include <memory>
#include <string>

namespace pack {

/// A rectangle of pixels that can be drawn on. Copies share the pixels.
class Picture {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Picture() = default;
    /// Starts out transparent.
    Picture(int width, int height);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_surface_t* Surface() const { return m_Surface.get(); }
    Painter Paint() const { return {cairo_create(Surface()), cairo_destroy}; }

    /// Draws `other` scaled into the given rectangle.
    void Draw(const Picture& other, double x, double y, double width, double height) const;
    Picture Mirrored() const;
    /// The picture at half its width and height, each pixel the mean of four in premultiplied colour. Both sides
    /// must be even.
    Picture Halved() const;
    std::string ToPng() const;

private:
    std::shared_ptr<cairo_surface_t> m_Surface;
};

} // namespace pack
