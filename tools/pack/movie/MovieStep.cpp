// Each file in content/movie is filmed as the MP4 file of its name.

#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/movie/MovieEncoder.h"
#include "tools/pack/movie/MovieLayer.h"

namespace pack {
namespace {

// Films each script into an MP4 file under site/Assets/common/movie. Film builds the layers once,
// then draws them for each frame that EncodeMovie asks for. BuildMovies gives Cached the key from
// Fingerprint together with the call of Film.
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesPerSecond = 30;

std::string Film(const Yaml& script, const Path& art) {
    std::vector<MovieLayer> layers;
    for (const Yaml& layer : script["layers"].Items()) {
        layers.emplace_back(layer, art);
    }
    const MovieFormat format{Width, Height, FramesPerSecond, script["seconds"].Int() * FramesPerSecond};
    return EncodeMovie(format, [&](const Picture& picture, int frame) {
        const Picture::Painter painter = picture.Paint();
        // Covers the whole picture first; the layers then go on top in the order of the script, so
        // a later one hides an earlier one.
        cairo_paint(painter.get());
        for (const MovieLayer& layer : layers) {
            // The cast keeps the fraction: frame 45 is drawn at 1.5 seconds.
            layer.Draw(painter.get(), static_cast<double>(frame) / FramesPerSecond);
        }
    });
}

std::string Fingerprint(const Yaml& script, const Path& art) {
    std::string sources = "movie 2 " + script.ToValue().Dump();
    for (const Yaml& layer : script["layers"].Items()) {
        // The script only names its drawings, so their contents join the key, and an edited SVG
        // changes it.
        if (layer["svg"]) sources += ReadFile(art / layer["svg"].Text());
    }
    return sources;
}

void BuildMovies(Build& build) {
    const Path art = build.Options().content / "art";
    for (const Path& file : build.Sources("movie", ".yaml")) {
        const Yaml script = Yaml::Load(file);
        build.AddFile("site/Assets/common/movie/" + file.stem().string() + ".mp4",
                      build.Cached(Fingerprint(script, art), [&] { return Film(script, art); }));
    }
}

const Step step{"movie", Stage::Sources, BuildMovies};

} // namespace
} // namespace pack
