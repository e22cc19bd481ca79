#include "tools/pack/art/SvgDocument.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/movie/MovieEncoder.h"

#include <cmath>

namespace pack {
namespace {

constexpr MovieFormat Format{.width = 960, .height = 540, .framesPerSecond = 30, .frameCount = 120};
constexpr double FirstZoom = 0.5;

/// The camera draws back from the upper right of the landscape until it sees its whole width.
std::string Film(const SvgDocument& landscape) {
    return EncodeMovie(Format, [&](const Picture& picture, int frame) {
        const double progress = static_cast<double>(frame) / Format.frameCount;
        const RsvgRectangle canvas = landscape.Canvas();
        const double width = canvas.width * std::lerp(FirstZoom, 1.0, progress);
        const double height = width * Format.height / Format.width;
        landscape.Draw(picture, {canvas.width - width, (canvas.height - height) / 2, width, height}, {});
    });
}

void BuildMovie(Build& build) {
    for (const Path& file : build.Sources("art/title", ".svg")) {
        if (file.stem() != "Title_landscape") continue;
        const std::string svg = ReadFile(file);
        const auto film = [&] { return Film(SvgDocument(svg, {file.string()})); };
        build.AddFile("site/Assets/common/movie/openingmovie.mp4", build.Cached("landscape movie " + svg, film));
    }
}

const Step step{"movie", Stage::Sources, BuildMovie};

} // namespace
} // namespace pack
