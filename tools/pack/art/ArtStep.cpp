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

std::string PageName(const std::string& pagesName, size_t page) {
    return page == 0 ? pagesName : fmt::format("{}_{}", pagesName, page + 1);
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

std::string HalfPageName(const std::string& pagesName, size_t page) {
    return PageName(pagesName, page) + engine::ContentLayout::HalfPageSuffix;
}

/// In the pixels of the full page. The engine halves them where it chooses the half page.
Value Describe(const DrawnSprite& sprite, const Atlas::Place& place, const std::string& pagesName, bool isHalved) {
    const Yaml& settings = sprite.recipe->settings;
    const auto pivot = settings["pivot"] ? settings["pivot"].Floats(2) : sprite.usualPivot;
    const float pixelsPerUnit = settings["pixelsPerUnit"] ? settings["pixelsPerUnit"].Float() : UsualPixelsPerUnit;
    Value::Members description{{"texture", PageName(pagesName, place.page)},
                               {"origin", Value::Array{place.x, place.y}},
                               {"size", Value::Array{place.width, place.height}},
                               {"pivot", Value::Array{pivot[0], pivot[1]}},
                               {"border", BorderOf(sprite)},
                               {"pixelsPerUnit", pixelsPerUnit * sprite.scale},
                               {"density", sprite.scale}};
    if (isHalved) description.emplace_back("halfTexture", HalfPageName(pagesName, place.page));
    return description;
}

/// A picture of this many pixels to each of the design, or more, keeps one to each on a half page. Emoji bitmaps and
/// large drawings have fewer, and their half would blur where the canvas draws them at full size.
constexpr float LeastHalvedScale = 2;

using Append = std::function<void(const char* kind, const std::string& name, const std::string& bytes)>;

/// Packs sprites onto pages of their own, named `pagesName` and numbered on from `pageCount`.
void RenderPages(const std::vector<const DrawnSprite*>& sprites, bool isHalved, const std::string& pagesName,
                 size_t& pageCount, const Append& append) {
    if (sprites.empty()) return;
    std::vector<Picture> pictures;
    for (const DrawnSprite* sprite : sprites)
        pictures.push_back(sprite->picture);
    const Atlas atlas(pictures, isHalved);
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        append("texture", PageName(pagesName, pageCount + page), atlas.pages[page].ToPng());
        if (isHalved) append("texture", HalfPageName(pagesName, pageCount + page), atlas.pages[page].Halved().ToPng());
    }
    for (size_t index = 0; index < sprites.size(); ++index) {
        Atlas::Place place = atlas.places[index];
        place.page += pageCount;
        append("sprite", sprites[index]->recipe->name, Describe(*sprites[index], place, pagesName, isHalved).Dump());
    }
    pageCount += atlas.pages.size();
}

/// The name of the pages of a group: the folder's, followed by the group's for sprites that a list puts on pages of
/// their own.
std::string PagesName(const std::string& folderName, const std::string& group) {
    return group.empty() ? folderName : fmt::format("{}_{}", folderName, group);
}

/// A group's name follows the folder's in its pages' names, where a number would read as a page of the folder.
bool IsGroupName(const std::string& name) {
    const auto isLetterOrDigit = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; };
    return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, isLetterOrDigit);
}

/// The group of pages that the sprite's list puts it on, or none.
const std::string& GroupOf(const DrawnSprite& sprite) {
    static const std::string none;
    const Yaml& pages = sprite.recipe->settings["pages"];
    if (!pages) return none;
    if (!IsGroupName(pages.Text())) pages.Fail("a group of pages is named by a letter followed by letters and digits");
    return pages.Text();
}

/// The sprites of one group of pages, those that keep their detail on half pages apart.
struct PageGroup {
    std::vector<const DrawnSprite*> halved;
    std::vector<const DrawnSprite*> whole;
};

/// What is cached of a folder: a line "<kind> <size> <name>" and then the bytes, for each asset. Each group of pages
/// is packed apart, so that a page is drawn from only when one of the sprites drawn together with it is. In a folder
/// with half pages, the sprites that keep their detail on them come first in each group, on pages of their own.
std::string Render(const ArtFolder& folder, const std::string& folderName) {
    std::string rendered;
    const auto append = [&](const char* kind, const std::string& name, const std::string& bytes) {
        rendered += fmt::format("{} {} {}\n", kind, bytes.size(), name) + bytes;
    };
    const std::vector<DrawnSprite> sprites = DrawSprites(folder);
    std::map<std::string, PageGroup> groups;
    for (const DrawnSprite& sprite : sprites) {
        PageGroup& group = groups[GroupOf(sprite)];
        if (folder.HasHalfPages() && sprite.scale >= LeastHalvedScale) {
            group.halved.push_back(&sprite);
        } else {
            group.whole.push_back(&sprite);
        }
    }
    for (const auto& [name, group] : groups) {
        size_t pageCount = 0;
        RenderPages(group.halved, true, PagesName(folderName, name), pageCount, append);
        RenderPages(group.whole, false, PagesName(folderName, name), pageCount, append);
    }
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
