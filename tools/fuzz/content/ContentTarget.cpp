// What a download brings: the content list, the manifest of the packs, and a pack with the pictures and master tables
// in it. The input's first line says which ("list", "manifest" or "pack"), and the rest is the file.
#include "tools/fuzz/FuzzTarget.h"

#include "data/master/MasterTables.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/PackManifest.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "net/content/AssetBundleDownload.h"

#include <array>

namespace {

using MasterData::DataCategory;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = fuzz::ScratchFolder("content");
    return folder;
}

/// The files that a list names are looked for where the list would put them, and checked against their digests.
void ReadList(std::string_view text) {
    const auto list = AssetBundleDownload::AbList::Parse(text);
    if (!list) return;
    for (const AssetBundleDownload::AbList::AssetInfo& file : list->assetInfos) {
        Files::Inside(Folder(), file.assetPath);
        AssetBundleDownload::HashCheck(Folder(), file.assetname, file.hash);
    }
}

std::filesystem::path Written(std::string_view bytes) {
    const auto file = Folder() / "input.pack";
    if (!Files::WriteAtomically(file, std::string(bytes))) throw std::runtime_error("cannot write " + file.string());
    return file;
}

void ReadManifest(std::string_view bytes) {
    try {
        const PackManifest manifest(Written(bytes));
        for (const std::string& pack : manifest.Packs())
            manifest.DependenciesOf(pack);
    } catch (const PackError&) {
        // A damaged manifest is refused, as the game refuses it.
    }
}

/// Installs a master table of this name, as loading its group would.
void InstallTable(const std::string& name, const DataAsset& table) {
    MasterData::MasterTables tables;
    for (const DataCategory group :
         {DataCategory::Preset, DataCategory::Common, DataCategory::Game, DataCategory::InitCordeSetting}) {
        for (const MasterData::TablePack& pack : tables.PacksOf(group)) {
            if (pack.name == name) pack.install(table.Content());
        }
    }
}

void Use(const std::string& name, const Asset& asset) {
    if (const auto* table = dynamic_cast<const DataAsset*>(&asset)) InstallTable(name, *table);
    if (const auto* texture = dynamic_cast<const Texture*>(&asset)) texture->Pixels();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&asset)) {
        if (sprite->GetTexture()) sprite->GetTexture()->Pixels();
    }
}

void ReadPack(std::string_view bytes) {
    static AssetLibrary library(fuzz::BuiltContent());
    std::shared_ptr<Pack> pack;
    try {
        pack = library.Open(Written(bytes));
    } catch (const PackError&) {
        return;
    }
    for (const Pack::Entry& entry : pack->Entries()) {
        if (const AssetPtr<Asset> asset = library.Load(*pack, entry.kind, entry.name)) Use(entry.name, *asset);
    }
    library.Close(*pack);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [kind, file] = fuzz::SplitFirstLine(fuzz::TextOf(data, size));
    if (kind == "list") ReadList(file);
    if (kind == "manifest") ReadManifest(file);
    if (kind == "pack") ReadPack(file);
    return 0;
}
