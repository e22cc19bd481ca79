#pragma once

#include "tools/pack/art/Picture.h"
#include "tools/pack/core/Yaml.h"

#include <librsvg/rsvg.h>

namespace pack {

/// A parsed SVG file. Boxes are measured in its own pixels, from the top left.
class SvgDocument {
public:
    SvgDocument(const std::string& text, const Origin& origin);

    RsvgRectangle Canvas() const { return m_Canvas; }
    /// The smallest box of whole pixels around what the elements draw. No ids stand for the whole document.
    RsvgRectangle InkOf(const std::vector<Yaml>& ids) const;
    /// Draws the elements, in the order given, so that `view` fills the picture.
    void Draw(const Picture& picture, const RsvgRectangle& view, const std::vector<Yaml>& ids) const;

private:
    /// The ids as the renderer wants them, with one empty text for the whole document.
    std::vector<std::string> Selectors(const std::vector<Yaml>& ids) const;

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> m_Handle{nullptr, g_object_unref};
    RsvgRectangle m_Canvas{};
    Origin m_Origin;
};

} // namespace pack
