// Draws the art folders of content/web_art as the site's pictures, images/<folder>/<sprite>.png.

#include "tools/pack/art/DrawnSprite.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"

namespace pack {
namespace {

// Gathers the files by their parent folder first, because an ArtFolder takes all files of its
// folder at once. One palette serves all the folders. The path below web_art is kept, so the
// sprites of web_art/a/b end up in site/images/a/b.
void DrawWebArt(Build& build) {
    std::map<Path, std::vector<Path>> folders;
    for (const Path& file : build.Sources("web_art"))
        folders[file.parent_path()].push_back(file);

    const Palette palette(build.Options().content);
    for (const auto& [folder, files] : folders) {
        const Path target = "site/images" / folder.lexically_relative(build.Options().content / "web_art");
        const ArtFolder art(folder, files, palette);
        for (const DrawnSprite& sprite : DrawSprites(art))
            build.AddFile(target / (sprite.recipe->name + ".png"), sprite.picture.ToPng());
    }
}

const Step step{"web art", Stage::Sources, DrawWebArt};

} // namespace
} // namespace pack
