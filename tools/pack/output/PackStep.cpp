// Writes the packs, and the manifest and the content list of those that are downloaded.

#include "engine/assets/ContentLayout.h"
#include "engine/util/Digest.h"
#include "engine/util/Strings.h"
#include "tools/pack/core/Build.h"
#include "tools/pack/core/Step.h"
#include "tools/pack/core/Yaml.h"
#include "tools/pack/output/ZipWriter.h"

namespace pack {
namespace {

namespace Layout = engine::ContentLayout;
using engine::Value;

/// On the device this is the manifest's file. On the server it is the folder of the manifest and the list.
const std::string ManifestName = "AssetBundle";
/// The hash already tells a changed file, so a file's own version never has to rise.
constexpr int FileVersion = 1;

// Sorts the build's assets into packs, zips each one, and lists those that are downloaded in
// ablist.json. GatherPacks makes one PackContents for each pack, WritePack writes it and fills in
// the listing of a download, and WritePacks then adds the manifest and writes the list. The
// members are views of the assets' bytes, which must therefore stay alive until the packs are
// zipped.
struct PackContents {
    PackId id;
    std::map<std::string, std::string_view> members;
    /// The entry of the content list, for a download.
    Value listing;
};

std::string DownloadPath(const std::string& pack) {
    return Layout::DownloadPrefix + engine::ToLower(pack);
}

// The map's key is the name in lower case, so "Board" and "board" meet in one entry and can be
// compared.
std::vector<PackContents> GatherPacks(const Build& build) {
    std::map<std::string, PackContents> byName;
    for (const auto& [key, asset] : build.Assets()) {
        // An entry that exists is left alone, so its id is that of the pack's first asset, which
        // later assets must match in spelling and delivery.
        PackContents& contents = byName.try_emplace(engine::ToLower(asset.pack.name), asset.pack).first->second;
        if (contents.id != asset.pack) {
            throw ContentError(asset.origin, "the pack " + asset.pack.name + " is spelt or delivered in two ways");
        }
        contents.members[asset.kind + "/" + asset.name] = asset.bytes;
    }
    std::vector<PackContents> packs;
    for (auto& [name, contents] : byName)
        packs.push_back(std::move(contents));
    return packs;
}

Value Publish(Build& build, const std::string& deviceName, const std::string& serverPath, std::string bytes) {
    // Must come before the bytes are moved into the build.
    const std::string hash = engine::Digest::Sha1Hex(bytes);
    build.AddFile(Path(Layout::DownloadRoot) / serverPath, std::move(bytes));
    return Value::Members{
        {"assetname", deviceName}, {"assetPath", serverPath}, {"hash", hash}, {"version", FileVersion}};
}

void WritePack(Build& build, PackContents& contents) {
    std::string bytes = WriteZip(contents.members);
    const auto& [name, delivery] = contents.id;
    // Only this branch sets a listing; the other packs go into a folder under their own spelling.
    if (delivery == Delivery::Download) {
        contents.listing = Publish(build, DownloadPath(name), DownloadPath(name), std::move(bytes));
        return;
    }
    const Path folder = delivery == Delivery::BuiltIn ? Layout::BuiltInFolder : Layout::FixtureFolder;
    build.AddFile(folder / (name + Layout::PackExtension), std::move(bytes));
}

/// The loader waits for a pack's dependencies, so a circle of them would never load.
void RefuseCircles(const Build& build, std::vector<std::string> chain) {
    // Walks the dependencies depth first, with the path from the first pack in `chain`, which must
    // not be empty.
    for (const std::string& next : build.DependenciesOf(chain.back())) {
        // Looks before the name is added, or it would find itself. The name is still added before
        // the throw, so that the message shows the whole circle, such as "A -> B -> A".
        const bool closesCircle = std::ranges::find(chain, next) != chain.end();
        chain.push_back(next);
        if (closesCircle) {
            throw ContentError({build.Options().content},
                               fmt::format("packs need each other: {}", fmt::join(chain, " -> ")));
        }
        // The recursion ends because a name that is already in the chain throws.
        RefuseCircles(build, chain);
        chain.pop_back();
    }
}

std::string MakeManifest(const Build& build, const std::vector<PackContents>& downloads) {
    std::map<std::string, std::string> lists;
    for (const PackContents& contents : downloads) {
        RefuseCircles(build, {contents.id.name});
        // Creates the entry even for a pack that needs nothing, so each download has a file in the
        // manifest, if only an empty one.
        std::string& list = lists["dependencies/" + DownloadPath(contents.id.name)];
        for (const std::string& needed : build.DependenciesOf(contents.id.name))
            list += DownloadPath(needed) + "\n";
    }
    // WriteZip gets views of these strings, and `lists` outlives the call.
    return WriteZip({lists.begin(), lists.end()});
}

int ContentVersion(const Build& build) {
    const Path file = build.Options().content / "version.yaml";
    // Without the file the version is 1.
    return std::filesystem::exists(file) ? Yaml::Load(file)["assetVersion"].Int() : 1;
}

void WritePacks(Build& build) {
    std::vector<PackContents> packs = GatherPacks(build);
    build.ForEach(packs, [&](PackContents& contents) { WritePack(build, contents); });

    // Comes after the loop above, which has to write the built-in and fixture packs too. What
    // remains has its listing.
    std::erase_if(packs, [](const PackContents& contents) { return contents.id.delivery != Delivery::Download; });
    Value::Array listings;
    for (const PackContents& contents : packs)
        listings.push_back(contents.listing);
    // With no downloads there is no manifest, but the list is still written, with empty
    // assetInfos.
    if (!packs.empty()) {
        listings.push_back(Publish(build, ManifestName, ManifestName + "/manifest", MakeManifest(build, packs)));
    }
    const Value list = Value::Members{{"assetVersion", ContentVersion(build)}, {"assetInfos", listings}};
    build.AddFile(Path(Layout::DownloadRoot) / ManifestName / "ablist.json", list.Dump());
}

const Step step{"packs", Stage::Output, WritePacks};

} // namespace
} // namespace pack
