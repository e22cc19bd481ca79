// Turns each folder of content/art into atlas textures, sprites and one sprite collection.

#include "tools/pack/art/Atlas.h"
#include "tools/pack/art/DrawnSprite.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"

#include <sstream>

namespace pack {
namespace {

using engine::Value;

/// Change this along with any code that changes the pictures, or cached ones are used.
constexpr auto DrawingVersion = "art 2";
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

Value Describe(const DrawnSprite& sprite, const Atlas::Place& place, const std::string& folderName) {
    const Yaml& settings = sprite.recipe->settings;
    const auto pivot = settings["pivot"] ? settings["pivot"].Floats(2) : sprite.usualPivot;
    const float pixelsPerUnit = settings["pixelsPerUnit"] ? settings["pixelsPerUnit"].Float() : UsualPixelsPerUnit;
    return Value::Members{{"texture", PageName(folderName, place.page)},
                          {"origin", Value::Array{place.x, place.y}},
                          {"size", Value::Array{sprite.picture.Width(), sprite.picture.Height()}},
                          {"pivot", Value::Array{pivot[0], pivot[1]}},
                          {"border", BorderOf(sprite)},
                          {"pixelsPerUnit", pixelsPerUnit * sprite.scale},
                          {"density", sprite.scale}};
}

/// What is cached of a folder: a line "<kind> <size> <name>" and then the bytes, for each asset.
std::string Render(const ArtFolder& folder, const std::string& folderName) {
    std::string rendered;
    const auto append = [&](const char* kind, const std::string& name, const std::string& bytes) {
        rendered += fmt::format("{} {} {}\n", kind, bytes.size(), name) + bytes;
    };
    const std::vector<DrawnSprite> sprites = DrawSprites(folder);
    std::vector<Picture> pictures;
    for (const DrawnSprite& sprite : sprites)
        pictures.push_back(sprite.picture);
    const Atlas atlas(pictures);
    for (size_t page = 0; page < atlas.pages.size(); ++page)
        append("texture", PageName(folderName, page), atlas.pages[page].ToPng());
    for (size_t index = 0; index < sprites.size(); ++index)
        append("sprite", sprites[index].recipe->name, Describe(sprites[index], atlas.places[index], folderName).Dump());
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
    const std::string key = DrawingVersion + folderName + folder.Fingerprint();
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
