#pragma once

#include "tools/pack/art/Picture.h"
#include "tools/pack/core/Yaml.h"

#include <array>

namespace pack {

/// A cut-out that moves through a movie. content/movie/openingmovie.yaml explains its settings.
class MovieLayer {
public:
    /// `art` is the folder that SVG files are named from.
    MovieLayer(const Yaml& settings, const Path& art);

    void Draw(cairo_t* painter, double seconds) const;

private:
    enum Channel { Time, X, Y, Scale, Opacity, Degrees, ChannelCount };
    using Key = std::array<double, ChannelCount>;

    Key PoseAt(double seconds) const;

    Picture m_Picture;
    std::vector<Key> m_Keys;
};

} // namespace pack
