// Turns each folder of content/art into atlas textures, sprites and one sprite collection.

#include "engine/assets/ContentLayout.h"
#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/DrawnSprite.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"

#include <sstream>

namespace pack {
namespace {

using engine::Value;

/// Change this along with any code that changes the pictures, or cached ones are used.
constexpr auto DrawingVersion = "art 3";
constexpr float UsualPixelsPerUnit = 100;

std::string PageName(const std::string& folderName, size_t page) {
    return page == 0 ? folderName : fmt::format("{}_{}", folderName, page + 1);
}

/// Written as [left, top, right, bottom] in design pixels, and stored as the engine has it.
Value BorderOf(const DrawnSprite& sprite) {
    const Yaml& border = sprite.recipe->settings["border"];
    std::vector<float> sides(4);
    if (border) sides = border.IsScalar() ? std::vector(4, border.Float()) : border.Floats(4);
    for (float& side : sides)
        side *= sprite.scale;
    if (sides[0] + sides[2] > sprite.picture.Width() || sides[1] + sides[3] > sprite.picture.Height()) {
        border.Fail("the border is larger than the picture");
    }
    return Value::Array{sides[0], sides[3], sides[2], sides[1]};
}

std::string HalfPageName(const std::string& folderName, size_t page) {
    return PageName(folderName, page) + engine::ContentLayout::HalfPageSuffix;
}

/// In the pixels of the full page. The engine halves them where it chooses the half page.
Value Describe(const DrawnSprite& sprite, const Atlas::Place& place, const std::string& folderName, bool isHalved) {
    const Yaml& settings = sprite.recipe->settings;
    const auto pivot = settings["pivot"] ? settings["pivot"].Floats(2) : sprite.usualPivot;
    const float pixelsPerUnit = settings["pixelsPerUnit"] ? settings["pixelsPerUnit"].Float() : UsualPixelsPerUnit;
    Value::Members description{{"texture", PageName(folderName, place.page)},
                               {"origin", Value::Array{place.x, place.y}},
                               {"size", Value::Array{place.width, place.height}},
                               {"pivot", Value::Array{pivot[0], pivot[1]}},
                               {"border", BorderOf(sprite)},
                               {"pixelsPerUnit", pixelsPerUnit * sprite.scale},
                               {"density", sprite.scale}};
    if (isHalved) description.emplace_back("halfTexture", HalfPageName(folderName, place.page));
    return description;
}

/// A picture of this many pixels to each of the design, or more, keeps one to each on a half page. Emoji bitmaps and
/// large drawings have fewer, and their half would blur where the canvas draws them at full size.
constexpr float LeastHalvedScale = 2;

using Append = std::function<void(const char* kind, const std::string& name, const std::string& bytes)>;

/// Packs a group of the folder's sprites onto pages of their own, numbered on from `pageCount`.
void RenderPages(const std::vector<const DrawnSprite*>& group, bool isHalved, const std::string& folderName,
                 size_t& pageCount, const Append& append) {
    if (group.empty()) return;
    std::vector<Picture> pictures;
    for (const DrawnSprite* sprite : group)
        pictures.push_back(sprite->picture);
    const Atlas atlas(pictures, isHalved);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        append("texture", PageName(folderName, pageCount + page), atlas.pages[page].ToPng());
        if (isHalved) append("texture", HalfPageName(folderName, pageCount + page), atlas.pages[page].Halved().ToPng());
    }
    for (size_t index = 0; index < group.size(); ++index) {
        Atlas::Place place = atlas.places[index];
        place.page += pageCount;
        append("sprite", group[index]->recipe->name, Describe(*group[index], place, folderName, isHalved).Dump());
    }
    pageCount += atlas.pages.size();
}

/// What is cached of a folder: a line "<kind> <size> <name>" and then the bytes, for each asset. In a folder with
/// half pages, the sprites that keep their detail on them come first, on pages of their own.
std::string Render(const ArtFolder& folder, const std::string& folderName) {
    std::string rendered;
    const auto append = [&](const char* kind, const std::string& name, const std::string& bytes) {
        rendered += fmt::format("{} {} {}\n", kind, bytes.size(), name) + bytes;
    };
    const std::vector<DrawnSprite> sprites = DrawSprites(folder);
    std::vector<const DrawnSprite*> halved;
    std::vector<const DrawnSprite*> whole;
    for (const DrawnSprite& sprite : sprites) {
        if (folder.HasHalfPages() && sprite.scale >= LeastHalvedScale) {
            halved.push_back(&sprite);
        } else {
            whole.push_back(&sprite);
        }
    }
    size_t pageCount = 0;
    RenderPages(halved, true, folderName, pageCount, append);
    RenderPages(whole, false, folderName, pageCount, append);
    return rendered;
}

std::vector<BuiltAsset> ReadRendered(const std::string& rendered) {
    std::vector<BuiltAsset> assets;
    std::istringstream stream(rendered);
    BuiltAsset asset;
    for (size_t size = 0; std::getline(stream >> asset.kind >> size >> std::ws, asset.name);) {
        asset.bytes.resize(size);
        stream.read(asset.bytes.data(), std::ssize(asset.bytes));
        assets.push_back(asset);
    }
    return assets;
}

/// The folder's path below art/, such as "board/roads".
std::string NameOf(const Build& build, const Path& folder, const PackId& pack) {
    const Path& root = pack.delivery == Delivery::Fixture ? build.Options().fixtures : build.Options().content;
    return folder.lexically_relative(root / "art");
}

void BuildFolder(Build& build, const std::vector<Path>& files, const Palette& palette) {
    const Path path = files.front().parent_path();
    const PackId pack = build.PackOf(files.front());
    const std::string folderName = NameOf(build, path, pack);
    const ArtFolder folder(path, files, palette);

    Value::Array names;
    std::map<std::string, Origin> origins;
    for (const auto& [name, settings, origin] : folder.Recipes()) {
        names.push_back(name);
        origins[name] = origin;
        if (!settings["alias"]) continue;
        const Value alias = Value::Members{{"alias", settings["alias"].Text()}};
        build.AddAsset({"sprite", name, alias.Dump(), pack, origin});
    }
    const std::string key =
        DrawingVersion + folderName + (folder.HasHalfPages() ? " with half pages" : "") + folder.Fingerprint();
    for (BuiltAsset& asset : ReadRendered(build.Cached(key, [&] { return Render(folder, folderName); }))) {
        asset.pack = pack;
        asset.origin = asset.kind == "sprite" ? origins[asset.name] : Origin{path};
        build.AddAsset(std::move(asset));
    }
    const std::string collection = folder.CollectionName() ? folder.CollectionName().Text() : folderName;
    build.AddAsset({"sprites", collection, Value(names).Dump(), pack, {path}});
}

void BuildArt(Build& build) {
    std::map<Path, std::vector<Path>> byFolder;
    for (const Path& file : build.Sources("art"))
        byFolder[file.parent_path()].push_back(file);
    std::vector<std::vector<Path>> folders;
    for (const auto& [folder, files] : byFolder)
        folders.push_back(files);
    const Palette palette(build.Options().content);
    build.ForEach(folders, [&](const std::vector<Path>& files) { BuildFolder(build, files, palette); });
}

const Step step{"art", Stage::Sources, BuildArt};

} // namespace
} // namespace pack
